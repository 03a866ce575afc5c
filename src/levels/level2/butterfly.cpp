#include "levels/level2/butterfly.h"

#include <cmath>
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
// The net pulls a catch into its hoop, this far to one side and down from where it flew.
constexpr Vec2 kPullIntoTheNet{0.8f, 0.75f};
// Draws of a way before one that comes under a corner of the game is taken all the same.
constexpr int kDraws = 16;
// A leg cut shorter than this share of its way by a corner is drawn again.
constexpr float kLeastOfALeg = 0.5f;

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
  _halfSize = rect().WorldBounds().Size() / 2.0f;
  SpawnRandomPosition();
}

GameCorners Butterfly::Corners() const { return GameCorners(_halfSize, kPullIntoTheNet); }

void Butterfly::SetSkin(const std::string& skinName) {
  if (_skeletonGraphic) _skeletonGraphic->GetSkeleton().SetSkin(skinName);
}

void Butterfly::SpawnRandomPosition() {
  const GameCorners corners = Corners();
  Vec2 start = DrawEntry();
  for (int draw = 1; draw < kDraws && !CanSetOffFrom(start, corners); ++draw) {
    start = DrawEntry();
  }
  transform().SetPosition({start, 0});
  object().Show();
  PickRandomPosition(0);
}

Vec2 Butterfly::DrawEntry() const {
  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  switch (Random::Range(1, 4)) {
    case 1:
      return {lb.x - kMargin, Random::Range(lb.y, rt.y)};
    case 2:
      return {Random::Range(lb.x, rt.x), rt.y + kMargin};
    default:
      return {rt.x + kMargin, Random::Range(lb.y, rt.y)};
  }
}

void Butterfly::PickRandomPosition(int justMoved) {
  if (_isCaught || Level2_Controller::Ins->IsSpiderCame()) return;
  if (justMoved < 0 || justMoved > 4) return;
  const Leg leg = ClearLeg(Vec2(transform().Position()), justMoved, Corners());
  MoveButterfly(leg.direction, {leg.target, 0}, kLegSeconds);
}

// Cut short where it would come under a corner, so that it still flies as high and as far as it
// may; drawn again when too little of it is left.
Butterfly::Leg Butterfly::ClearLeg(Vec2 from, int justMoved, const GameCorners& corners) const {
  Leg best{.kept = -1};
  for (int draw = 0; draw < kDraws && best.kept < kLeastOfALeg; ++draw) {
    const Leg drawn = DrawLeg(from, justMoved);
    const Vec2 clear = corners.ClearUpTo(from, drawn.target);
    const float length = glm::distance(from, drawn.target);
    const float kept = length > 0 ? glm::distance(from, clear) / length : 1;
    if (kept > best.kept) best = {drawn.direction, clear, kept};
  }
  return best;
}

Butterfly::Leg Butterfly::DrawLeg(Vec2 from, int justMoved) const {
  std::vector<int> directions{kLeft, kRight, kBottom, kTop};
  std::erase(directions, justMoved);
  const int direction = Random::Pick(directions);

  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  // Towards the half of the screen across from where it is.
  const auto acrossY = [&] {
    return from.y >= 0 ? Random::Range(lb.y, rt.y * 0.5f) : Random::Range(lb.y * 0.5f, rt.y);
  };
  const auto acrossX = [&] {
    return from.x >= 0 ? Random::Range(lb.x, rt.x * 0.5f) : Random::Range(lb.x * 0.5f, rt.x);
  };
  switch (direction) {
    case kLeft:
      return {direction, {lb.x + kMargin, acrossY()}, 1};
    case kRight:
      return {direction, {rt.x - kMargin, acrossY()}, 1};
    case kBottom:
      return {direction, {acrossX(), lb.y + kMargin}, 1};
    default:
      return {direction, {acrossX(), rt.y - kMargin}, 1};
  }
}

bool Butterfly::CanSetOffFrom(Vec2 point, const GameCorners& corners) const {
  return ClearLeg(point, 0, corners).kept >= kLeastOfALeg;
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
  const GameCorners corners = Corners();
  const Vec2 here(transform().Position());
  const Vec2 spiderAt(spider->transform().Position());
  // Clear of the corners on the way out, and on the way back in once the spider has gone.
  const auto isClear = [&](Vec2 refuge) {
    return corners.KeepsClear(here, refuge) && CanSetOffFrom(refuge, corners);
  };
  Vec2 target = DrawRefuge(here, spiderAt);
  for (int draw = 1; draw < kDraws && !isClear(target); ++draw) {
    target = DrawRefuge(here, spiderAt);
  }
  MoveButterfly(0, {target, 0}, kFleeSeconds);
  Delay(this, kCatchBlockAfterFleeing, [this] { _allowCatch = true; });
}

Vec2 Butterfly::DrawRefuge(Vec2 from, Vec2 spider) const {
  const Vec2 lb = _leftBottomPos;
  const Vec2 rt = _rightTopPos;
  const bool onTheRight = from.x > spider.x;
  if (Random::Range(0, 2) == 1) {
    const float x =
        onTheRight ? Random::Range(spider.x + 2, rt.x) : Random::Range(lb.x, spider.x - 2);
    return {x, rt.y + kMargin};
  }
  return {onTheRight ? rt.x + kMargin : lb.x - kMargin, Random::Range(lb.y, rt.y)};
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
