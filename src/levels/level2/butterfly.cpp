#include "levels/level2/butterfly.h"

#include <algorithm>
#include <vector>

#include "levels/level2/level2_controller.h"
#include "levels/level2/screen_corners.h"
#include "toolkit/common/master.h"

namespace Level2 {
namespace {

enum Direction { kLeft = 1, kRight, kBottom, kTop };

// How far outside the screen a butterfly enters and flees to, and how far inside a leg ends.
constexpr float kMargin = 3;
constexpr float kLegSeconds = 4;
constexpr float kFleeSeconds = 1;
constexpr float kCatchBlockAfterFleeing = 1;
constexpr float kDropInTheNet = 0.75f;

}  // namespace

void Butterfly::Describe(Fields& fields) {
  fields.Required("_skeletonGraphic", _skeletonGraphic);
  fields.Optional("_dustEffect", _dustEffect);
}

void Butterfly::Awake() { _eventTrigger = GetComponent<EventTrigger>(); }

void Butterfly::Start() { Init(); }

void Butterfly::Init() {
  _isCaught = false;
  _allowCatch = true;
  ORU::Common::Master::AddEventTriggerListener(_eventTrigger, EventTriggerType::PointerClick, this,
                                               &Butterfly::OnPointerClickButterfly);
  const ScreenCorners corners = GetPointOfCamera();
  _leftBottomPos = corners.leftBottom;
  _rightTopPos = corners.rightTop;
  _sky = ClearSkyFor(corners, rect().WorldBounds().Size() / 2.0f);
  // The net holds a catch a little below where it flew.
  _sky.open.min.y += kDropInTheNet;
  SpawnRandomPosition();
}

void Butterfly::SetSkin(const std::string& skinName) {
  if (_skeletonGraphic) _skeletonGraphic->GetSkeleton().SetSkin(skinName);
}

void Butterfly::SpawnRandomPosition() {
  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  // Never from below, where the friend stands.
  Vec2 start;
  const Rect& open = _sky.open;
  switch (Random::Range(1, 4)) {
    case 1:
      start = {lb.x - kMargin, Random::Range(open.min.y, open.max.y)};
      break;
    case 2:
      start = {Random::Range(_sky.crossFromX, _sky.crossToX), rt.y + kMargin};
      break;
    default:
      start = {rt.x + kMargin, Random::Range(open.min.y, open.max.y)};
      break;
  }
  transform().SetPosition({start, 0});
  object().Show();
  PickRandomPosition(0);
}

void Butterfly::PickRandomPosition(int justMoved) {
  if (_isCaught || Level2_Controller::Ins->IsSpiderCame()) return;
  if (justMoved < 0 || justMoved > 4) return;
  std::vector<int> directions{kLeft, kRight, kBottom, kTop};
  std::erase(directions, justMoved);
  const int direction = Random::Pick(directions);

  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  const Vec3 here = transform().Position();
  // Towards the half of the screen across from where it is.
  const auto acrossY = [&] {
    return here.y >= 0 ? Random::Range(lb.y, rt.y * 0.5f) : Random::Range(lb.y * 0.5f, rt.y);
  };
  const auto acrossX = [&] {
    return here.x >= 0 ? Random::Range(lb.x, rt.x * 0.5f) : Random::Range(lb.x * 0.5f, rt.x);
  };
  Vec2 target;
  switch (direction) {
    case kLeft:
      target = {lb.x + kMargin, acrossY()};
      break;
    case kRight:
      target = {rt.x - kMargin, acrossY()};
      break;
    case kBottom:
      target = {acrossX(), lb.y + kMargin};
      break;
    default:
      target = {acrossX(), rt.y - kMargin};
      break;
  }
  MoveButterfly(direction, {KeepClear(target), 0}, kLegSeconds);
}

Vec2 Butterfly::KeepClear(Vec2 target) const {
  const Rect& open = _sky.open;
  // Coming down from over the top, it must not pass the corners on its way in.
  const bool overTheTop = transform().Position().y > open.max.y;
  const float fromX = overTheTop ? _sky.crossFromX : open.min.x;
  const float toX = overTheTop ? _sky.crossToX : open.max.x;
  return {std::clamp(target.x, fromX, toX), std::clamp(target.y, open.min.y, open.max.y)};
}

void Butterfly::MoveButterfly(int index, Vec3 movePos, float duration) {
  if (_isCaught) {
    Tweens::Kill(transform());
    return;
  }
  if (!object().IsActiveInHierarchy()) return;
  if (_isSpecial) SetDustEffect(true);

  Vec3 scale = transform().LocalScale();
  scale.x = movePos.x >= transform().Position().x ? std::abs(scale.x) : -std::abs(scale.x);
  transform().SetLocalScale(scale);

  Tweens::Kill(transform());
  Move(this, {movePos.x, movePos.y, 0}, duration).OnComplete(this, [this, index] {
    if (object().IsActiveInHierarchy() && index >= 1) PickRandomPosition(index);
  });
}

void Butterfly::RunawayToRandomPosition(Ref<SceneObject> spider) {
  if (_isCaught) return;
  _allowCatch = false;
  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  const Vec3 spiderAt = spider->transform().Position();
  const float x = transform().Position().x;
  const bool onTheRight = x > spiderAt.x;
  // Over the top only where the corners are not in the way; else out to the side.
  const float fromX = std::max(onTheRight ? spiderAt.x + 2 : lb.x, _sky.crossFromX);
  const float toX = std::min(onTheRight ? rt.x : spiderAt.x - 2, _sky.crossToX);
  const bool overTheTop = Random::Range(0, 2) == 1 && _sky.Crosses(x) && fromX <= toX;
  Vec2 target;
  if (overTheTop) {
    target = {Random::Range(fromX, toX), rt.y + kMargin};
  } else {
    target.x = onTheRight ? rt.x + kMargin : lb.x - kMargin;
    target.y = Random::Range(_sky.open.min.y, _sky.open.max.y);
  }
  MoveButterfly(0, {target, 0}, kFleeSeconds);
  Delay(this, kCatchBlockAfterFleeing, [this] { _allowCatch = true; });
}

void Butterfly::StopMoveButterfly() {
  Tweens::Kill(transform());
  if (_isSpecial) SetDustEffect(false);
}

void Butterfly::SetDustEffect(bool active) {
  if (_dustEffect) _dustEffect->SetActive(active);
}

void Butterfly::OnPointerClickButterfly() {
  const Ref<Level2_Controller> controller = Level2_Controller::Ins;
  if (!controller->IsCatching() && _allowCatch) {
    controller->OnPointerClickBlockButterfly(&object());
  }
}

}  // namespace Level2
