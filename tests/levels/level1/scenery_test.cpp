/*
 * Samples the background layers frame by frame in a run without obstacles: first that the two
 * halves of each layer span the view while they loop, then that a layer keeps its share of the
 * world speed and stands still once the run is done. Positions are anchored ones, so distances are
 * in canvas units.
 */
#include "ski_run_test.h"

namespace {

using Level1Scenery = SkiRunTest;

// Where the halves of a background layer reach along x, as [left, right] spans, leftmost first.
std::vector<std::pair<float, float>> Spans(Ref<SceneObject> anyHalf) {
  const std::string layer = anyHalf->Name();
  std::vector<std::pair<float, float>> spans;
  for (const auto& half : anyHalf->Parent()->Children()) {
    // Siblings that share the layer's name count as its halves, so a leftover twin would show up
    // as a third span.
    if (half->Name() != layer) continue;
    const float centre = half->rect().AnchoredPosition().x;
    const float width = half->rect().SizeDelta().x;
    spans.emplace_back(centre - width / 2, centre + width / 2);
  }
  std::ranges::sort(spans);
  return spans;
}

TEST_F(Level1Scenery, EachBackgroundLayerCoversTheWidestViewWithoutAGapAsItLoops) {
  StartQuietRun();
  // As an advert reward that comes after the confirm tap would; the layers keep one twin each.
  Level().ShowGameplayPanel();
  constexpr float kHalfView = 1200;
  int wraps = 0;
  float lastLeft = Spans(Named("NearRange"))[0].first;
  for (int frame = 0; frame < 60 * 40; ++frame, Step()) {
    const float left = Spans(Named("NearRange"))[0].first;
    // The layers drift left, so the leftmost edge falls from frame to frame until a half is moved
    // behind the other; the edge then jumps right, which counts as one wrap.
    wraps += left > lastLeft;
    lastLeft = left;
    for (const char* layer : {"FarRange", "NearRange", "Clouds"}) {
      const auto spans = Spans(Named(layer));
      ASSERT_EQ(spans.size(), 2u) << layer;
      ASSERT_LE(spans[0].first, -kHalfView) << layer << " at frame " << frame;
      ASSERT_GE(spans[0].second, spans[1].first - 0.5f) << layer << " at frame " << frame;
      ASSERT_GE(spans[1].second, kHalfView) << layer << " at frame " << frame;
    }
  }
  EXPECT_GE(wraps, 3) << "the near range went round";
}

TEST_F(Level1Scenery, LayersMoveAtTheirShareOfTheWorldSpeedAndStopWhenTheRunIsDone) {
  StartQuietRun();
  Wait(5);
  const auto near = Named("NearRange");
  const float before = near->rect().AnchoredPosition().x;
  Wait(1);
  // 0.2 * 18 * 100 is 360 units to the left in the second waited, and 345 to 375 passes.
  EXPECT_NEAR(before - near->rect().AnchoredPosition().x, 0.2f * 18 * 100, 15);

  for (int i = 0; i < 80; ++i) Level().OnGetFruit();
  Wait(2.2f);
  const float stopped = near->rect().AnchoredPosition().x;
  Wait(0.5f);
  EXPECT_EQ(near->rect().AnchoredPosition().x, stopped);
}

}  // namespace
