#include "playtest/level_ending.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "playtest/bots/menu_bot.h"

namespace Playtest {
namespace {

// The gameplay scene's cannons, and the place where level 5 fires its own. Level 6 fires confetti
// mid-level too, from elsewhere.
constexpr std::string_view kWinningCannonHolders[] = {"ConfettiContainer", "Confetti"};

bool IsWinningConfettiFlying() {
  return std::ranges::any_of(FindActiveComponents<ParticleSystem>(), [](const auto& cannon) {
    const Ref<SceneObject> holder = cannon->object().Parent();
    return cannon->ParticleCount() > 0 && holder &&
           std::ranges::count(kWinningCannonHolders, holder->Name()) > 0;
  });
}

}  // namespace

LevelEnding::LevelEnding(HeadlessGame& game) { game.afterFrame.Add(this, &LevelEnding::Look); }

void LevelEnding::Forget() {
  _wasInLevel = false;
  _wasWon = false;
  _leftAt.reset();
}

void LevelEnding::Look() {
  if (IsInLevel()) {
    _wasInLevel = true;
    _wasWon = _wasWon || IsWinningConfettiFlying();
  } else if (_wasInLevel && !_leftAt) {
    _leftAt = Time::UnscaledNow();
  }
}

}  // namespace Playtest
