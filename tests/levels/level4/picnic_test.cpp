/*
 * Brings a test to a given point of the picnic, either with the bot or by tapping through the
 * cloth choice. Enter has to come first, since it makes the playthrough that the bot continues. A
 * failed assertion in here ends only the helper, and the test itself goes on.
 */
#include "picnic_test.h"

#include "shell/save/local_data_manager.h"

void PicnicTest::Enter() {
  _play.emplace(player(), Playtest::Playthrough::Options{.level = 4});
  ASSERT_TRUE(_play->EnterLevel());
  // The strip slides in.
  Wait(1.5f);
}

// Throws on a wrong name, so callers can use the result without checking it.
Ref<SceneObject> PicnicTest::Part(std::string_view name) {
  if (const auto found = Named("Level4")->FindInside(name)) return found;
  throw std::invalid_argument("The picnic has no object named " + std::string(name));
}

void PicnicTest::SetStars(int stars) { LocalDataManager::Instance().userData._starTotal = stars; }

int PicnicTest::Stars() const { return LocalDataManager::Instance().userData._starTotal; }

void PicnicTest::PlayUntilRound(const std::string& foodType) {
  ASSERT_TRUE(_play->PlayUntil(
      [&] { return Level4::Level4_Controller::Ins->CurrentFoodType() == foodType; }));
  // The round starts in the frame after it is made.
  Wait(0.1f);
}

void PicnicTest::StartPicnic() {
  ASSERT_TRUE(player().TapOn(Part("Cloth0")));
  Wait(0.6f);
  ASSERT_TRUE(player().TapOn(Part("AcceptButton")));
  ASSERT_TRUE(player().WaitUntil(
      [] { return !Level4::Level4_Controller::Ins->CurrentFoodType().empty(); }, 10));
  Wait(0.1f);
}
