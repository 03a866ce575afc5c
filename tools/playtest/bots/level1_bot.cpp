// Skiing: confirms the preselected skis, then jumps for the fruit and wings that come down the
// slope, and jumps again in the air for those that hang highest.
#include <glm/trigonometric.hpp>

#include "engine/physics/rigidbody.h"
#include "playtest/bots/level_bot.h"

namespace Playtest {
namespace {

// The slope falls 10 degrees to the right; these are its direction and its upward normal.
const Vec2 kDownhill(glm::cos(glm::radians(10.0f)), -glm::sin(glm::radians(10.0f)));
const Vec2 kUp(glm::sin(glm::radians(10.0f)), glm::cos(glm::radians(10.0f)));

// Heights above the snow, in world units, from which a fruit needs a jump or a double jump.
constexpr float kJumpHeight = 3;
constexpr float kDoubleJumpHeight = 5.5f;
// How long before a thing reaches the skier to tap, in seconds: the bot taps as soon as something
// comes within the longer time, and lets it go once it is nearer than the shorter.
constexpr float kJumpLead[] = {0.2f, 0.55f};
constexpr float kDoubleJumpLead[] = {0.6f, 0.95f};
constexpr float kSecondTapDelay = 0.25f;

// A part of the level, when it is shown; the gameplay scene has names of its own.
Ref<SceneObject> Shown(const char* name) {
  const auto level = SceneObject::Find("Level1");
  const auto part = level ? level->FindInside(name) : Ref<SceneObject>();
  return part && part->IsActiveInHierarchy() ? part : Ref<SceneObject>();
}

bool IsShown(const char* name) { return static_cast<bool>(Shown(name)); }

class Level1Bot : public LevelBot {
 public:
  std::string Phase() override {
    if (IsShown("WinningPanel")) return "winning";
    if (IsShown("GameplayPanel")) return IsShown("Gate") && IsFinishing() ? "finish" : "run";
    if (IsShown("ChooseSkisPanel")) return "choose_skis";
    return "starting";
  }

  void Act(Player& player) override {
    const std::string phase = Phase();
    if (phase == "choose_skis") {
      ConfirmSkis(player);
    } else if (phase == "run") {
      Ride(player);
    } else {
      player.Wait();
    }
  }

 private:
  enum class Move { None, Jump, DoubleJump };

  static bool IsFinishing() {
    const auto gate = Shown("Gate");
    return gate->transform().Position().x < 15;
  }

  static void ConfirmSkis(Player& player) {
    const auto accept = Shown("AcceptButton");
    if (!accept || !player.TapOn(accept->Child(1))) player.Wait(0.2f);
  }

  void Ride(Player& player) {
    const auto skier = Shown("Skier");
    const auto obstacles = Shown("Obstacles");
    if (!skier || !obstacles) return player.Wait();
    // The skier only ever rises from where it rests.
    const Vec2 now(skier->transform().Position());
    if (!_restSet || now.y < _rest.y) _rest = now;
    _restSet = true;
    switch (Plan(*obstacles)) {
      case Move::Jump:
        player.Tap(Vec2(0, 0));
        break;
      case Move::DoubleJump:
        player.Tap(Vec2(0, 0));
        player.Wait(kSecondTapDelay);
        player.Tap(Vec2(0, 0));
        break;
      case Move::None:
        player.Wait();
        break;
    }
  }

  // Whether something worth a jump comes within reach at the right moment.
  Move Plan(SceneObject& obstacles) const {
    const bool grounded =
        glm::dot(Vec2(Shown("Skier")->transform().Position()) - _rest, kUp) < 0.05f;
    if (!grounded) return Move::None;
    Move best = Move::None;
    for (const auto& obstacle : obstacles.Children()) {
      if (!obstacle->IsActive()) continue;
      const auto body = obstacle->GetComponent<Rigidbody2D>();
      const float speed = body ? glm::length(body->velocity) : 0;
      if (speed <= 0) continue;
      obstacle->Visit([&](SceneObject& thing) {
        if (!thing.IsActiveInHierarchy()) return;
        if (thing.Tag() != "StarOnParticle" && thing.Tag() != "Wing") return;
        const Vec2 offset = Vec2(thing.transform().Position()) - _rest;
        const float height = glm::dot(offset, kUp);
        const float arrival = glm::dot(offset, kDownhill) / speed;
        if (height >= kDoubleJumpHeight && Near(arrival, kDoubleJumpLead)) {
          best = Move::DoubleJump;
        } else if (height >= kJumpHeight && Near(arrival, kJumpLead) && best == Move::None) {
          best = Move::Jump;
        }
      });
    }
    return best;
  }

  static bool Near(float arrival, const float (&lead)[2]) {
    return arrival >= lead[0] && arrival <= lead[1];
  }

  Vec2 _rest;
  bool _restSet = false;
};

}  // namespace

std::unique_ptr<LevelBot> MakeLevel1Bot(std::uint64_t /*seed*/) {
  return std::make_unique<Level1Bot>();
}

}  // namespace Playtest
