#include "support/level_test.h"

#include <limits>

namespace {

// Notes, frame by frame, how close the level's stars come to the star on the counter, as a child
// sees them: the pictures of a star in the level and on the star counter.
std::shared_ptr<float> WatchStarsNearTheCounter(Playtest::HeadlessGame& game) {
  auto closest = std::make_shared<float>(std::numeric_limits<float>::infinity());
  game.afterFrame.Add(nullptr, [closest] {
    const Ref<SceneObject> level = SceneObject::Find("GameplayPanel");
    const Ref<SceneObject> counter = SceneObject::Find("StarCounter");
    if (!level || !counter) return;
    const Sprite star = Sprite::Find("art/kit/star");
    const auto starsIn = [&star](SceneObject& inside) {
      std::vector<Vec2> found;
      for (const Ref<Image>& image : inside.GetComponentsInChildren<Image>()) {
        if (image->GetSprite() == star && image->object().IsActiveInHierarchy()) {
          found.push_back(PositionOf(image->object()));
        }
      }
      return found;
    };
    const std::vector<Vec2> onCounter = starsIn(*counter);
    if (onCounter.size() != 1) return;
    for (const Vec2& flying : starsIn(*level)) {
      *closest = std::min(*closest, glm::distance(flying, onCounter.front()));
    }
  });
  return closest;
}

}  // namespace

std::vector<PlayCase> StandardPlayCases() {
  return {{1, {1920, 1080}, 0},  {2, {1440, 1080}, 0},  {3, {2400, 1080}, 0},
          {4, {1920, 1080}, 60}, {5, {1440, 1080}, 60}, {6, {2400, 1080}, 60}};
}

void PrintTo(const PlayCase& play, std::ostream* out) {
  *out << "--seed " << play.seed << " --size " << play.size.x << 'x' << play.size.y << " --monkey "
       << play.monkeySeconds;
}

Playtest::Playthrough::Result PlaythroughTest::Play(int level) {
  Restart({.seed = GetParam().seed, .size = GetParam().size});
  const std::shared_ptr<const float> closestToCounter = WatchStarsNearTheCounter(game());
  auto result = Playtest::Playthrough(player(), {level, GetParam().monkeySeconds}).Finish();
  EXPECT_TRUE(result.won) << "stuck in " << result.phase << "; to repeat: playtest play --level "
                          << level << ' ' << testing::PrintToString(GetParam());
  // The stars that pay fly into the star on the counter, wherever it stands.
  if (result.starsGained > 0) {
    EXPECT_LT(*closestToCounter, 0.3f) << "no star reached the counter";
  }
  return result;
}
