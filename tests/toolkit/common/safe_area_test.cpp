/*
 * Checks that a safe-area component narrows the anchors of its rectangle to a given pixel area,
 * edge by edge, and that an object without a rectangle reports an error and is then removed.
 */
#include "toolkit/common/safe_area.h"

#include "support/game_test.h"

namespace {

using ORU::Common::SafeArea;

class SafeAreaTest : public GameTest {};

TEST_F(SafeAreaTest, PullsTheEnabledEdgesInToTheSafeArea) {
  const Ref<SafeArea> panel = *Spawn(
                                   "{name: Panel, rect: {anchor: [[0.1, 0.2], [0.9, 0.7]]}, "
                                   "components: {ORU.Common.SafeArea: {}}}")
                                   ->GetComponent<SafeArea>();
  EXPECT_EQ(panel->Panel->AnchorMin(), Vec2(0, 0)) << "the whole screen is safe here";
  EXPECT_EQ(panel->Panel->AnchorMax(), Vec2(1, 1));

  panel->applyTop = false;
  // The second pair is the far corner, not a size: 1728 / 1920 = 0.9 across, while 96 / 1920 and
  // 54 / 1080 give 0.05. With applyTop off, the upper y stays 1 instead of becoming 972 / 1080 =
  // 0.9.
  panel->ApplySafeArea({{96, 54}, {1920 - 192, 1080 - 108}});
  EXPECT_THAT(panel->Panel->AnchorMin(), IsAt(0.05f, 0.05f));
  EXPECT_THAT(panel->Panel->AnchorMax(), IsAt(0.9f, 1)) << "the top edge stays";
}

TEST_F(SafeAreaTest, AnObjectWithoutARectIsRemovedWithAnError) {
  Spawn("{name: Plain, components: {Library.SafeArea: {}}}",
        Instantiate(Template::Parse("{name: OutsideTheCanvas}")));
  EXPECT_THAT(game().TakeErrors(),
              testing::ElementsAre("Cannot apply safe area - no RectTransform found on Plain"));
  Step();
  EXPECT_THROW(Named("Plain"), std::invalid_argument);
}

}  // namespace
