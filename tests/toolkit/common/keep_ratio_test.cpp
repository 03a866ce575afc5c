/*
 * Resizes a picture against a 1000 by 500 reference and compares the size that each mode gives.
 */
#include "toolkit/common/keep_ratio.h"

#include "support/game_test.h"

namespace {

using ORU::Common::KeepRatio;
using Mode = KeepRatio::Mode;

class KeepRatioTest : public GameTest {};

TEST_F(KeepRatioTest, CoversFitsOrMatchesTheReference) {
  // FullSample takes the larger of the two scales and FullObject the smaller. For 1920 x 1080
  // these are 1000/1920, giving a height of 562.5, and 500/1080, giving a width of 888.89.
  const struct {
    Mode mode;
    Vec2 native, expected;
  } cases[] = {
      {Mode::FullSample, {1920, 1080}, {1000, 562.5f}},  // overflows vertically
      {Mode::FullObject, {1920, 1080}, {888.89f, 500}},  // bands at the sides
      {Mode::FullWidth, {1920, 1080}, {1000, 562.5f}},
      {Mode::FullHeight, {1080, 1920}, {281.25f, 500}},
      {Mode::FullSample, {500, 250}, {1000, 500}},  // the same ratio
      {Mode::FullObject, {500, 250}, {1000, 500}},
  };
  for (const auto& c : cases) {
    const Ref<KeepRatio> picture =
        *Spawn(
             "{name: Reference, rect: {size: [1000, 500]}, children: [{name: Picture, rect: {}, "
             "components: {ORU.Common.KeepRatio: {sampleRect: Reference, playAwake: false}}}]}")
             ->FindInside("Picture")
             ->GetComponent<KeepRatio>();
    // The picture is spawned with playAwake off, so the mode and native size can be set before the
    // one Resize that counts.
    picture->Mode1 = c.mode;
    picture->Size = c.native;
    picture->Resize();
    EXPECT_THAT(picture->rect().SizeDelta(), IsAt(c.expected.x, c.expected.y))
        << static_cast<int>(c.mode) << " for " << c.native.x << " x " << c.native.y;
    EXPECT_EQ(picture->rect().AnchorMin(), Vec2(0.5f));
  }
}

}  // namespace
