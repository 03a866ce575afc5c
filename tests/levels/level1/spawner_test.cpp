/*
 * Notes when the pool releases its copies over 90 seconds of play, then checks the gaps between
 * releases, the longer gaps between wings and the silence once the spawner is told it is done. The
 * test feeds Releases once per frame with the current time.
 */
#include <map>
#include <optional>

#include "ski_run_test.h"

namespace {

using Level1Spawner = SkiRunTest;

// Watches the pool's copies and notes the time of each release, and whether it was the wing.
class Releases {
 public:
  explicit Releases(Ref<SceneObject> pool) : _pool(pool) {}

  void Look(double now) {
    for (const auto& copy : _pool->Children()) {
      // A copy met for the first time gets an inactive entry, so it counts as a release if it is
      // already out.
      Seen& seen = _seen[copy.Get()];
      const float x = copy->transform().Position().x;
      // A copy is released when it appears, or when the pool takes it back while still out.
      if (copy->IsActive() && (!seen.active || x > seen.x + 1)) {
        times.push_back(now);
        wings.push_back(copy->Name() == "WingPickup");
      }
      seen = {copy->IsActive(), x};
    }
  }

  std::vector<double> times;
  std::vector<bool> wings;

 private:
  struct Seen {
    bool active = false;
    float x = 0;
  };
  Ref<SceneObject> _pool;
  std::map<const SceneObject*, Seen> _seen;
};

TEST_F(Level1Spawner, ReleasesEveryOneToTwoSecondsWithWingsAtLeastEightApartUntilDone) {
  Level().ShowGameplayPanel();
  Releases releases(Named("Obstacles"));
  for (int frame = 0; frame < 60 * 90; ++frame, Step()) releases.Look(frame / 60.0);

  // Gaps of two seconds throughout would give about 45 releases in 90 seconds.
  ASSERT_GT(releases.times.size(), 45u);
  constexpr double kFrame = 1.0 / 60;
  std::optional<double> lastWing;
  int wingCount = 0;
  // Starts at 1 because a gap needs a release before it; a wing at release 0 therefore stays out
  // of the wing check.
  for (std::size_t i = 1; i < releases.times.size(); ++i) {
    const double gap = releases.times[i] - releases.times[i - 1];
    // Releases are only noticed on whole frames, so a gap may read slightly shorter or longer than
    // it was.
    EXPECT_GE(gap, 1 - kFrame) << "release " << i;
    EXPECT_LE(gap, 2 + 2 * kFrame) << "release " << i;
    if (!releases.wings[i]) continue;
    ++wingCount;
    if (lastWing) {
      EXPECT_GE(releases.times[i] - *lastWing, 8) << "release " << i;
    }
    lastWing = releases.times[i];
  }
  EXPECT_GE(wingCount, 3);

  ParticleRunning::SpawnManager::Ins->SetIsDone(true);
  const std::size_t before = releases.times.size();
  for (int frame = 0; frame < 60 * 5; ++frame, Step()) releases.Look(90 + frame / 60.0);
  EXPECT_EQ(releases.times.size(), before);
}

}  // namespace
