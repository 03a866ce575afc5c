/*
 * Tests how position, rotation and scale pass between local units and the world. Most expected
 * values rest on 100 canvas units making one world unit, the 0.01 scale that the anchor test reads
 * from Gameplay.
 */
#include "support/game_test.h"

namespace {

using Transforms = GameTest;

// The hoop is one unit out: turned by -70 degrees it is at (0.342, -0.9397), and the half turn
// about y negates x. Angles read back from 0 to 360, so -70 becomes 290.
TEST_F(Transforms, AHalfTurnAboutYMirrorsAndRightIgnoresScale) {
  Spawn("{name: Net, rect: {rot: [0, 180, -70]}, children: [{name: Hoop, rect: {pos: [100, 0]}}]}");
  EXPECT_THAT(PositionOf(Named("Hoop")), IsAt(-0.342f, -0.9397f));
  EXPECT_NEAR(glm::distance(Named("Net")->transform().EulerAngles(), Vec3(0, 180, 290)), 0, 1e-2);

  const auto twin = Spawn("{name: Twin, rect: {scale: [-1, 1], rot: -10}}");
  EXPECT_THAT(twin->transform().Right(), IsAt(0.9848f, -0.1736f));
}

// The view is at least 19.2 by 10.8 units and grows with the screen to 24 wide or 14.4 high;
// beyond that it is centred with margins. At 960 by 2000 a unit is 50 pixels, so the view is 720
// high with 640 below it, and its top lies at 1360.
TEST_F(Transforms, AnchorsFollowTheViewAtEveryShapeOfScreen) {
  const struct {
    Vec2 screen, topLeft, pixel;
  } kCases[] = {{{1920, 1080}, {-9.6f, 5.4f}, {0, 1080}},
                {{1440, 1080}, {-9.6f, 7.2f}, {0, 1080}},
                {{1200, 540}, {-12, 5.4f}, {0, 540}},
                {{3000, 1080}, {-12, 5.4f}, {300, 1080}},
                {{960, 2000}, {-9.6f, 7.2f}, {0, 1360}}};
  const auto corner =
      Spawn(
          "{name: Panel, rect: {anchor: stretch}, children: [{name: C, rect: {anchor: top-left}}]}")
          ->Child(0);
  for (const auto& [screen, topLeft, pixel] : kCases) {
    Screen::Resize(screen);
    Step(2);
    EXPECT_THAT(PositionOf(corner), IsAt(topLeft.x, topLeft.y));
    EXPECT_THAT(WorldToScreen(topLeft), IsAt(pixel.x, pixel.y));
    EXPECT_THAT(ScreenToWorld(pixel), IsAt(topLeft.x, topLeft.y));
    EXPECT_EQ(Named("Gameplay")->transform().LocalScale().x, 0.01f);
  }
}

TEST_F(Transforms, ANewParentKeepsThePoseInTheWorldOrTheLocalOne) {
  const auto tray =
      Spawn("{name: Tray, rect: {pos: [300, 0], size: [400, 400], rot: 90, scale: 2}}");
  const auto item = Spawn("{name: Item, rect: {anchor: left, pos: [100, 50]}}");
  item->SetParent(tray);
  // The left anchor is at -9.6, so 100 units in is -8.6. The item stays there unturned, and its
  // local scale becomes 0.5 to undo the tray's 2.
  EXPECT_THAT(PositionOf(item), IsAt(-8.6f, 0.5f));
  EXPECT_EQ(item->transform().EulerAngles().z, 0);
  EXPECT_THAT(item->transform().LocalScale(), IsAt(0.5f, 0.5f));

  const auto other = Spawn("{name: Other, rect: {pos: [100, 0]}}");
  other->SetParent(tray, false);
  // With its local pose kept, (100, 0) is turned to (0, 100) and doubled, which puts it 2 above
  // the tray at (3, 0).
  EXPECT_THAT(PositionOf(other), IsAt(3, 2));
  other->SetAsFirstSibling();
  EXPECT_EQ(item->SiblingIndex(), 1);
  EXPECT_THROW(tray->SetParent(item), std::logic_error);
}

// A world position cannot be converted through a scale of zero, so the icon must end up at a
// finite place.
TEST_F(Transforms, AParentScaledToNothingSpoilsNoPosition) {
  const auto bubble = Spawn("{name: Bubble, rect: {scale: 0}, children: [{name: Icon}]}");
  bubble->Child(0)->transform().SetPosition({1, 1, 0});
  bubble->transform().SetLocalScale(1);
  EXPECT_THAT(PositionOf(bubble->Child(0)), IsAt(0, 0));
}

}  // namespace
