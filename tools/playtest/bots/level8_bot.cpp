// Rolls both snowballs, then drags an owned part of each step onto the snowman and confirms it.
#include <array>

#include "playtest/bots/level_bot.h"

namespace Playtest {
namespace {

struct Step {
  const char* strip;
  const char* phase;
};

// OpenStep takes the first entry whose strip is shown, so this order decides between two that show
// at once.
constexpr std::array kSteps{
    Step{"BodyPartStrip", "base_parts"},
    Step{"HandStrip", "hands"},
    Step{"EyeStrip", "eyes"},
    Step{"MouthStrip", "mouths"},
    Step{"ButtonStrip", "buttons"},
    Step{"ScarfStrip", "scarves"},
    Step{"HatStrip", "hats"},
};

// In world units: wide enough to be a rub, short enough to stay on the ball.
constexpr float kRubReach = 1.2f;
constexpr int kRubsPerTurn = 12;

bool IsShown(const char* name) {
  const Ref<SceneObject> object = SceneObject::Find(name);
  return object && object->IsActiveInHierarchy();
}

// The pointer stays valid for the whole run, since kSteps has static storage. Null means that no
// strip is showing.
const Step* OpenStep() {
  for (const Step& step : kSteps) {
    if (IsShown(step.strip)) return &step;
  }
  return nullptr;
}

Ref<SceneObject> RollingBall() {
  for (const char* name : {"SnowBall0", "SnowBall1"}) {
    if (IsShown(name)) return SceneObject::Find(name);
  }
  return nullptr;
}

class Level8Bot : public LevelBot {
 public:
  explicit Level8Bot(std::uint64_t seed) : _random(seed) {}

  // Looks for a ball before anything else, as Act does, so that the name fits what Act would do
  // next. With the hand strip open it gives "hands", and "hands_chosen" once the accept button
  // shows too.
  std::string Phase() override {
    if (const Ref<SceneObject> ball = RollingBall()) {
      return ball->Name() == "SnowBall0" ? "first_snowball" : "second_snowball";
    }
    if (!IsShown("SnowManPanel")) return "start";
    const Step* step = OpenStep();
    if (!step) return "celebration";
    return IsShown("AcceptButton") ? std::string(step->phase) + "_chosen" : step->phase;
  }

  void Act(Player& player) override {
    if (const Ref<SceneObject> ball = RollingBall()) return Rub(player, ball);
    // Confirming comes before dressing, or the bot would drag yet another part over while one
    // waits to be accepted.
    if (player.TapOn(SceneObject::Find("AcceptButton"))) return player.Wait(0.3f);
    if (const Step* step = OpenStep()) DressWithPartFrom(player, SceneObject::Find(step->strip));
  }

 private:
  // Back and forth across the ball, one drag movement a frame.
  static void Rub(Player& player, Ref<SceneObject> ball) {
    const auto point = TouchPoint(ball);
    if (!point) return player.Wait(0.2f);
    player.Press(*point);
    for (int rub = 0; rub < kRubsPerTurn; ++rub) {
      // Even rubs go to the right of the touched point and odd ones to the left, so the first
      // covers 1.2 units and each later one 2.4.
      player.MoveTo(*point + Vec2(rub % 2 ? -kRubReach : kRubReach, 0), 0.1f);
    }
    player.Release();
  }

  void DressWithPartFrom(Player& player, Ref<SceneObject> strip) {
    std::vector<Ref<SceneObject>> owned;
    for (const auto& item : strip->Child(0)->Children()) {
      const Ref<SceneObject> lock = item->FindInside("Lock");
      // An item with no Lock child is passed over, just like one whose lock is on or that has no
      // touch point.
      if (lock && !lock->IsActive() && TouchPoint(item)) owned.push_back(item);
    }
    // Nothing can be picked from an empty list, so it lets some time pass instead.
    if (owned.empty()) return player.Wait(0.3f);
    const Vec2 snowMan = PositionOf(SceneObject::Find("SnowMan"));
    player.DragFrom(_random.Pick(owned), snowMan, 0.5f);
    player.Wait(0.6f);
  }

  RandomGenerator _random;
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel8Bot(std::uint64_t seed) {
  return std::make_unique<Level8Bot>(seed);
}

}  // namespace Playtest
