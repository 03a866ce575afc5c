/*
 * Drives the tutorial hints through spawned objects and checks the one shared pointer: whether it
 * is visible and where it stands. Each test waits just past the idle delay before it looks at the
 * hand. The two that stop the hand step one frame more before they look again.
 */
#include "shell/kit/tutorial_drivers.h"

#include "support/game_test.h"

namespace {

// The shared hand shows after five seconds without a touch.
class TutorialDriversTest : public GameTest {
 protected:
  static bool HandShows() { return Named("Pointer")->IsActiveInHierarchy(); }
  static Vec2 Hand() { return PositionOf(Named("Pointer")); }
};

TEST_F(TutorialDriversTest, ATapDriverWithoutATargetTapsOnItself) {
  Spawn("{name: Tap, rect: {pos: [300, -100]}, components: {PointToObjectTurtorial: {}}}");
  Wait(5.1f);
  ASSERT_TRUE(HandShows());
  // A hundred canvas units make one world unit here, so [300, -100] is (3, -1).
  EXPECT_THAT(Hand(), IsAt(3, -1));
}

TEST_F(TutorialDriversTest, AnyDriverStopsTheHintOfAnother) {
  Spawn(
      "{name: Hints, rect: {}, children: [{name: From, rect: {pos: [-300, 0]}}, "
      "{name: To, rect: {pos: [300, 0]}}, {name: Slide, components: {DragDropTurtorial: "
      "{pos: [From, To]}}}, {name: Level, components: {GameTurtorialManagers: {}}}]}");
  Wait(5.1f);
  ASSERT_TRUE(HandShows());
  GameTurtorialManagers::Ins->StopTurtorial();
  Step();
  EXPECT_FALSE(HandShows());
}

TEST_F(TutorialDriversTest, ASlideToAHiddenEndStopsTheHandInstead) {
  Spawn(
      "{name: Hints, rect: {}, children: [{name: From, rect: {pos: [-300, 0]}}, "
      "{name: To, rect: {pos: [300, 0]}, active: false}, "
      "{name: Level, components: {GameTurtorialManagers: {}}}]}");
  const Ref<GameTurtorialManagers> level = GameTurtorialManagers::Ins;
  // Both ends are the visible From, which gives a slide that does show and a known pair in
  // posList.
  level->SetUpPosDragAndDropTut(Named<Transform>("From"), Named<Transform>("From"), 0);
  Wait(5.1f);
  ASSERT_TRUE(HandShows());

  level->SetUpPosDragAndDropTut(Named<Transform>("From"), Named<Transform>("To"), 0);
  Step();
  EXPECT_FALSE(HandShows());
  // The second call leaves the pair of the first in place: still two entries, with From and not To
  // at the end.
  EXPECT_EQ(level->posList.size(), 2u);
  EXPECT_EQ(level->posList[1], Named<Transform>("From")) << "the last drag shown";
}

}  // namespace
