/*
 * Sends one beetle across the screen and destroys it once it is over. Start measures the screen
 * and the beetle, draws an entry outside one side and looks for an exit whose straight way misses
 * the game's corners; one tween then carries it there. Exits are drawn from the beetle's current
 * position, so it must be placed before one is chosen. A tap goes to the controller, which stops
 * the tween and removes the beetle itself.
 */
#include "levels/level2/bo_hung.h"

#include <optional>
#include <vector>

#include "levels/level2/level2_controller.h"
#include "levels/level2/screen_corners.h"
#include "shell/audio/audio_manager.h"
#include "toolkit/common/master.h"

namespace Level2 {
namespace {

enum Side { kLeft, kTop, kRight, kBottom };

constexpr float kEntryMargin = 2;
constexpr float kExitMargin = 3;
// Keeps the entry point off the corners.
constexpr float kCornerGap = 0.5f;
constexpr float kCrossingSeconds = 8;
// Draws of a way across before one that passes a corner of the game is taken all the same.
constexpr int kDraws = 16;

}  // namespace

void BoHung::Awake() { _eventTrigger = GetComponent<EventTrigger>(); }

void BoHung::Start() { Init(); }

void BoHung::Init() {
  ORU::Common::Master::AddEventTriggerListener(_eventTrigger, EventTriggerType::PointerClick, this,
                                               &BoHung::OnPointerClickBoHung);
  const ScreenCorners corners = GetPointOfCamera();
  _leftBottomPos = corners.leftBottom;
  _rightTopPos = corners.rightTop;
  _halfSize = rect().WorldBounds().Size() / 2.0f;
  SpawnRandomPosition();
  AudioManager::PlayBoHungSound();
}

// Runs for a caught beetle as well as for one that got across, so the sound ends either way.
void BoHung::OnDestroy() { AudioManager::StopBoHungSound(); }

// Tries up to 16 entries with up to 16 exits each. If none is clear, the last entry stands and
// PickRandomPosition draws 16 more exits before it takes one unchecked.
void BoHung::SpawnRandomPosition() {
  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  const auto alongY = [&] { return Random::Range(lb.y + kCornerGap, rt.y - kCornerGap); };
  const auto alongX = [&] { return Random::Range(lb.x + kCornerGap, rt.x - kCornerGap); };
  int side = kLeft;
  // An entry from which it can cross without passing under the game's corners.
  for (int draw = 0; draw < kDraws; ++draw) {
    side = Random::Range(0, 4);
    Vec2 start;
    switch (side) {
      case kLeft:
        start = {lb.x - kEntryMargin, alongY()};
        break;
      case kTop:
        start = {alongX(), rt.y + kEntryMargin};
        break;
      case kRight:
        start = {rt.x + kEntryMargin, alongY()};
        break;
      default:
        start = {alongX(), lb.y - kEntryMargin};
        break;
    }
    transform().SetPosition({start, 0});
    if (const auto exit = ClearExitAwayFrom(side)) {
      // MoveBoHung does nothing on an inactive object, so the beetle has to be shown first.
      object().Show();
      MoveBoHung({*exit, 0}, kCrossingSeconds);
      return;
    }
  }
  object().Show();
  PickRandomPosition(side);
}

void BoHung::PickRandomPosition(int randomIndex) {
  // value_or evaluates its argument in any case, so a spare exit is drawn even when a clear one
  // was found.
  const Vec2 target = ClearExitAwayFrom(randomIndex).value_or(ExitAwayFrom(randomIndex));
  MoveBoHung({target, 0}, kCrossingSeconds);
}

std::optional<Vec2> BoHung::ClearExitAwayFrom(int side) const {
  const Vec2 here(transform().Position());
  const GameCorners corners(_halfSize);
  for (int draw = 0; draw < kDraws; ++draw) {
    const Vec2 exit = ExitAwayFrom(side);
    if (corners.KeepsClear(here, exit)) return exit;
  }
  return std::nullopt;
}

Vec2 BoHung::ExitAwayFrom(int side) const {
  std::vector<int> sides{kLeft, kTop, kRight, kBottom};
  std::erase(sides, side);
  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  const Vec3 here = transform().Position();
  // In the half of the exit edge across the origin, so that it crosses the meadow.
  const auto acrossY = [&] {
    // On a screen from -5 to 5, a beetle at y = 2 leaves at a y between -5 and 0.
    return here.y >= 0 ? Random::Range(lb.y, 0.0f) : Random::Range(0.0f, rt.y);
  };
  const auto acrossX = [&] {
    return here.x >= 0 ? Random::Range(lb.x, 0.0f) : Random::Range(0.0f, rt.x);
  };
  switch (Random::Pick(sides)) {
    case kLeft:
      return {lb.x - kExitMargin, acrossY()};
    case kTop:
      return {acrossX(), rt.y + kExitMargin};
    case kRight:
      return {rt.x + kExitMargin, acrossY()};
    default:
      return {acrossX(), lb.y - kExitMargin};
  }
}

void BoHung::MoveBoHung(Vec3 movePos, float duration) {
  if (!object().IsActiveInHierarchy()) return;
  Vec3 scale = transform().LocalScale();
  // The sign is put on the absolute width, so an earlier flip does not matter.
  scale.x = movePos.x >= transform().Position().x ? std::abs(scale.x) : -std::abs(scale.x);
  transform().SetLocalScale(scale);
  Tweens::Kill(transform());
  // The time is fixed, so a longer way is crossed faster; linear easing keeps the speed even.
  Move(this, {movePos.x, movePos.y, 0}, duration).SetEase(Ease::Linear).OnComplete(this, [this] {
    object().Destroy();
  });
}

void BoHung::StopMoveBoHung() { Tweens::Kill(transform()); }

void BoHung::OnPointerClickBoHung() {
  Level2_Controller::Ins->OnPointerClickBlockBoHung(&object());
}

}  // namespace Level2
