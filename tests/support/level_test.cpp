#include "support/level_test.h"

#include <limits>
#include <map>

namespace {

// Notes, frame by frame, where the level's stars end their flights, and keeps the end nearest the
// star on the counter. It goes by what a child sees: the pictures of a star, in the level and on
// the star counter. A flight ends where a star that moved stands still, or goes from sight.
class CounterStarWatch {
 public:
  explicit CounterStarWatch(Playtest::HeadlessGame& game) {
    game.afterFrame.Add(nullptr, [state = _state] { state->Look(); });
  }

  float ClosestEnd() const { return _state->closestEnd; }

 private:
  struct Star {
    Vec2 at;
    bool moving = false;
  };

  struct State {
    void Look();
    void End(Vec2 at, Vec2 counterStar);

    std::map<const SceneObject*, Star> stars;
    float closestEnd = std::numeric_limits<float>::infinity();
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

std::vector<Ref<SceneObject>> StarsIn(SceneObject& inside) {
  const Sprite star = Sprite::Find("art/kit/star");
  std::vector<Ref<SceneObject>> found;
  for (const Ref<Image>& image : inside.GetComponentsInChildren<Image>()) {
    if (image->GetSprite() == star && image->object().IsActiveInHierarchy()) {
      found.push_back(&image->object());
    }
  }
  return found;
}

void CounterStarWatch::State::Look() {
  const Ref<SceneObject> level = SceneObject::Find("GameplayPanel");
  const Ref<SceneObject> counter = SceneObject::Find("StarCounter");
  if (!level || !counter) return;
  const std::vector<Ref<SceneObject>> onCounter = StarsIn(*counter);
  if (onCounter.size() != 1) return;
  const Vec2 counterStar = PositionOf(onCounter.front());

  std::map<const SceneObject*, Star> seen;
  for (const Ref<SceneObject>& object : StarsIn(*level)) {
    const Vec2 at = PositionOf(object);
    Star star{at};
    if (const auto before = stars.find(object.Get()); before != stars.end()) {
      star.moving = glm::distance(at, before->second.at) > 1e-4f;
      if (before->second.moving && !star.moving) End(at, counterStar);
    }
    seen.emplace(object.Get(), star);
  }
  for (const auto& [object, star] : stars) {
    if (star.moving && !seen.contains(object)) End(star.at, counterStar);
  }
  stars = std::move(seen);
}

void CounterStarWatch::State::End(Vec2 at, Vec2 counterStar) {
  closestEnd = std::min(closestEnd, glm::distance(at, counterStar));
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
  const CounterStarWatch counterStar(game());
  auto result = Playtest::Playthrough(player(), {level, GetParam().monkeySeconds}).Finish();
  EXPECT_TRUE(result.won) << "stuck in " << result.phase << "; to repeat: playtest play --level "
                          << level << ' ' << testing::PrintToString(GetParam());
  // The stars that pay fly into the star on the counter, wherever it stands.
  if (result.starsGained > 0) {
    EXPECT_LT(counterStar.ClosestEnd(), 0.3f) << "no star ended its flight on the counter";
  }
  return result;
}
