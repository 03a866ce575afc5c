/*
 * Plays a level of cutting wood and lighting a fire with strokes, rubs and taps. Act tries the
 * moves in a fixed order and stops at the first that applies; a move checks that its object is
 * showing, and in place where that matters, and gives false if not. No progress is stored, only
 * the random generator that chooses among targets, so what the scene shows decides the next move.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "playtest/bots/level_bot.h"
#include "playtest/player.h"

namespace Playtest {
namespace {

// World units and seconds.
constexpr float kSwipeHalf = 2.6f;
constexpr float kSwipeSeconds = 0.08f;
constexpr float kRub = 2.4f;
constexpr float kRubSeconds = 0.12f;
constexpr int kRubStrokes = 10;
constexpr float kBlowSeconds = 1.3f;
constexpr float kArrived = 0.02f;

bool IsShown(Ref<SceneObject> object) { return object && object->IsActiveInHierarchy(); }

// Compares one axis only: the last wood is checked by height and the fire stick by x, so a
// difference on the other axis does not matter.
bool HasArrived(Ref<SceneObject> object, Ref<SceneObject> mark, bool alongX) {
  const Vec3 at = PositionOf(object);
  const Vec3 goal = PositionOf(mark);
  return std::abs(alongX ? at.x - goal.x : at.y - goal.y) < kArrived;
}

// A quick stroke through a point, from left to right.
void SwipeThrough(Player& player, Vec2 point) {
  // Starts 2.6 units to the left and ends 2.6 to the right, which puts the point in the middle of
  // the stroke.
  player.Press(point - Vec2(kSwipeHalf, 0));
  player.MoveTo(point + Vec2(kSwipeHalf, 0), kSwipeSeconds);
  player.Release();
}

class Level6Bot : public LevelBot {
 public:
  explicit Level6Bot(std::uint64_t seed) : _random(seed) {}

  std::string Phase() override {
    if (IsShown(SceneObject::Find("TutorialWood"))) return "tutorial";
    if (IsShown(SceneObject::Find("LastWoodPanel"))) return "last_wood";
    if (IsShown(SceneObject::Find("Step0"))) return "slashing";
    if (IsShown(SceneObject::Find("Fire"))) return "fire";
    if (IsShown(SceneObject::Find("FireStick"))) return "fire_stick";
    if (IsShown(SceneObject::Find("MakeFirePanel"))) return "blowing";
    // Also the answer whenever nothing above is showing.
    return "laying_woods";
  }

  void Act(Player& player) override {
    if (CutTutorialWood(player) || CutLastWood(player) || SlashTarget(player) ||
        RubFireStick(player) || TapBlower(player)) {
      return;
    }
    player.Wait(0.1f);
  }

 private:
  static bool CutTutorialWood(Player& player) {
    if (!IsShown(SceneObject::Find("TutorialWoodPos"))) return false;
    SwipeThrough(player, PositionOf(SceneObject::Find("TutorialWood")));
    return true;
  }

  static bool CutLastWood(Player& player) {
    const Ref<SceneObject> wood = SceneObject::Find("LastWood");
    if (!IsShown(wood) || !HasArrived(wood, SceneObject::Find("LastWoodPos"), false)) return false;
    SwipeThrough(player, PositionOf(wood));
    return true;
  }

  // Aims at an uncut wood in view, where it will be halfway through the stroke.
  bool SlashTarget(Player& player) {
    std::vector<Vec2> aims;
    const Rect view = VisibleWorld();
    for (const char* spawner : {"DownSpawner", "LeftSpawner", "RightSpawner"}) {
      const Ref<SceneObject> pooler = SceneObject::Find(spawner);
      if (!pooler) continue;
      for (const Ref<SceneObject>& target : pooler->Children()) {
        // A target with a nest is left alone, and a wood whose first child is hidden is taken as
        // already cut.
        const bool isWood = !target->FindInside("Nest") && target->Child(0)->IsActive();
        if (!target->IsActive() || !isWood) continue;
        const Vec2 velocity = target->GetComponent<Rigidbody2D>()->velocity;
        // Half of 0.08 s is 0.04 s, so a wood moving at 10 units a second is aimed at 0.4 units
        // ahead.
        const Vec2 aim = Vec2(PositionOf(target)) + velocity * (kSwipeSeconds / 2);
        // The side margin of 3 is wider than the 2.6 that a stroke reaches from its point, so the
        // whole stroke stays in view.
        const bool inView = aim.y > view.min.y + 1.5f && aim.y < view.max.y - 1.5f &&
                            aim.x > view.min.x + 3 && aim.x < view.max.x - 3;
        if (inView) aims.push_back(aim);
      }
    }
    if (aims.empty()) return false;
    SwipeThrough(player, _random.Pick(aims));
    return true;
  }

  static bool RubFireStick(Player& player) {
    const Ref<SceneObject> stick = SceneObject::Find("FireStick");
    if (!IsShown(stick) || !HasArrived(stick, SceneObject::Find("SpinningWoodPos"), true)) {
      return false;
    }
    const std::optional<Vec2> grip = TouchPoint(stick);
    if (!grip) return false;
    player.Press(*grip);
    // Swings between 2.4 right and 2.4 left of the grip, for at most 10 * 0.12 = 1.2 s, and stops
    // early once the stick is hidden. The finger is lifted either way.
    for (int stroke = 0; stroke < kRubStrokes && IsShown(stick); ++stroke) {
      const float side = stroke % 2 == 0 ? kRub : -kRub;
      player.MoveTo(*grip + Vec2(side, 0), kRubSeconds);
    }
    player.Release();
    return true;
  }

  static bool TapBlower(Player& player) {
    if (!IsShown(SceneObject::Find("TapHint"))) return false;
    if (!player.TapOn(SceneObject::Find("Blower"))) return false;
    player.Wait(kBlowSeconds);
    return true;
  }

  RandomGenerator _random;
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel6Bot(std::uint64_t seed) {
  return std::make_unique<Level6Bot>(seed);
}

}  // namespace Playtest
