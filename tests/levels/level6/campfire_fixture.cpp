/*
 * Brings the game to chosen points of the campfire level for the tests. SetUp walks through the
 * menus and has to succeed first, since it sets controller. ReachFireStick builds on
 * StartTimedPhase, which cuts the tutorial wood and waits for the spawner.
 */
#include "campfire_fixture.h"

#include "playtest/bots/advert_bot.h"
#include "playtest/bots/menu_bot.h"
#include "shell/save/local_data_manager.h"

// Through the menus, as a child comes to the level.
void CampfireTest::SetUp() {
  game().Launch();
  ASSERT_TRUE(player().WaitUntil(
      [this] {
        // Each poll does one thing: it deals with an advert if there is one, otherwise it takes a
        // step through the menus.
        if (!Playtest::DealWithAdvert(player())) Playtest::StepTowardsLevel(player(), 6);
        return Playtest::IsInLevel();
      },
      120));
  controller = Level6::Level6_Controller::Ins;
  ASSERT_TRUE(controller);
}

int CampfireTest::Stars() { return LocalDataManager::Instance().userData._starTotal; }

bool CampfireTest::WaitFor(std::string_view name, float seconds) {
  return player().WaitUntil([name] { return IsShown(name); }, seconds);
}

void CampfireTest::Swipe(Vec2 through, float halfLength) {
  player().Press(through - Vec2(halfLength, 0));
  player().MoveTo(through + Vec2(halfLength, 0), 0.08f);
  player().Release();
}

void CampfireTest::StartTimedPhase() {
  ASSERT_TRUE(WaitFor("TutorialWoodPos"));
  Swipe(PositionOf(Named("TutorialWood")));
  ASSERT_TRUE(WaitFor("DownSpawner", 3));
}

void CampfireTest::ReachFireStick() {
  StartTimedPhase();
  Wait(61 + 11.4f);
  ASSERT_TRUE(IsShown("Step1"));
  const auto stick = Named("FireStick");
  const auto mark = Named("SpinningWoodPos");
  // Being shown is not enough: the stick is ready once its x meets the mark.
  ASSERT_TRUE(player().WaitUntil(
      [&] { return std::abs(PositionOf(stick).x - PositionOf(mark).x) < 1e-3f; }, 8));
  Wait(0.1f);
}
