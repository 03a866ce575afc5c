/*
 * Brings a test into the butterfly meadow and gives it short ways to look things up there. SetUp
 * enters the level and fills the controller that the other steps rely on; StartHunting then goes
 * through Confirm and the tutorial. The lookups search the scene on each call, so a result shows
 * the moment it was asked for.
 */
#include "level2_fixture.h"

#include "playtest/playthrough.h"
#include "shell/save/local_data_manager.h"

void Level2Test::SetUp() {
  ASSERT_TRUE(Playtest::Playthrough(player(), {2}).EnterLevel());
  Step();
  controller = Level2::Level2_Controller::Ins;
  ASSERT_TRUE(controller);
  ASSERT_TRUE(player().WaitUntil([] { return Playtest::TouchPoint(Named("Net0")).has_value(); }));
}

void Level2Test::Confirm() {
  // Once the curtain has opened and the button has swung in.
  ASSERT_TRUE(
      player().WaitUntil([] { return Playtest::TouchPoint(Named("AcceptButton")).has_value(); }));
  Wait(0.6f);
  ASSERT_TRUE(player().TapOn(Named("AcceptButton")));
}

void Level2Test::StartHunting() {
  Confirm();
  Wait(0.2f);
  ASSERT_TRUE(player().TapOn(Named("TutorialPanel")));
  Wait(1.3f + 3.3f);
  ASSERT_FALSE(controller->IsCatching());
}

std::vector<Ref<Level2::Butterfly>> Level2Test::Butterflies() {
  return Named("ButterflyContainer")->GetComponentsInChildren<Level2::Butterfly>();
}

std::vector<Ref<Level2::Butterfly>> Level2Test::WithId(std::function<bool(int)> kind) {
  std::vector<Ref<Level2::Butterfly>> found;
  for (const auto& butterfly : Butterflies()) {
    if (kind(butterfly->Id())) found.push_back(butterfly);
  }
  return found;
}

Ref<Level2::Butterfly> Level2Test::Wished() {
  const auto wished = WithId([](int id) { return id >= 0; });
  // Null unless exactly one butterfly has an id of 0 or more, so two wishes at once fail a test
  // just as none does.
  return wished.size() == 1 ? wished.front() : nullptr;
}

Ref<SceneObject> Level2Test::Find(std::string_view path) {
  // Only the first slash splits the path: "RacketGameplay/Front" looks for Front inside
  // RacketGameplay.
  const auto slash = path.find('/');
  if (slash == path.npos) return Named(path);
  return Named(path.substr(0, slash))->FindInside(path.substr(slash + 1));
}

std::string Level2Test::SpriteName(std::string_view object) {
  return Find(object)->GetComponent<Image>()->GetSprite()->name;
}

int Level2Test::Stars() { return LocalDataManager::Instance().userData._starTotal; }
