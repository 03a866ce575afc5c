/*
 * Runs an endless vertical strip from a fixed set of items by carrying those that pass a limit to
 * the other end. Setup builds the items and hooks up the background's events. From then on the
 * AutoMove routine or the user's drag calls Move to shift the items and UpdateMoveDir to note the
 * direction and recycle through UpdateChild. Sibling order under the mask mirrors the order from
 * top to bottom, and the recycling relies on that.
 */
#include "toolkit/uiextend/scroll_infinity.h"

#include "toolkit/common/master.h"
#include "toolkit/uiextend/scroll_item_base.h"

namespace ORU::UIExtend {
namespace {

constexpr float kDeltaDetectDir = 0.5f;
constexpr float kDeltaBreak = 2;

float HeightOf(const SceneObject& item) { return item.rect().SizeDelta().y; }
float YOf(const SceneObject& item) { return item.rect().AnchoredPosition().y; }

}  // namespace

// Sideways movement is tested first and wins: (0.6, 3) is Drag, (0.2, 0.4) is still None, and
// (0.2, -0.8) is MoveDown, or Drag when isStay is set.
ScrollInfinity::State ScrollInfinity::DetectFirstAction(Vec2 vt, bool isStay) {
  if (glm::abs(vt.x) > kDeltaDetectDir) return State::Drag;
  if (glm::abs(vt.y) <= kDeltaDetectDir) return State::None;
  if (isStay) return State::Drag;
  return vt.y > 0 ? State::MoveUp : State::MoveDown;
}

// Only the sideways distance counts, and exactly 2 is not yet a break.
bool ScrollInfinity::CheckBreak(Vec2 vt) { return glm::abs(vt.x) > kDeltaBreak; }

void ScrollInfinity::Describe(Fields& fields) {
  fields.Required("maskTrans", _maskTrans);
  fields.Required("litmitPoint", _litmitPoint);
  fields.Required("eventTrigger", _eventTrigger);
  fields.Required("itemTemplate", _itemTemplate);
  fields.Required("itemCount", _itemCount);
  fields.Optional("spacing", _spacing);
  fields.Optional("velocity", _velocity);
  fields.Optional("isAutoMove", _isAutoMove);
  fields.Optional("initAwake", _initAwake);
  fields.Optional("_isStay", _isStay);
}

void ScrollInfinity::OnFieldsBound() {
  if (_itemCount < 1) throw std::invalid_argument("expected an itemCount of at least 1");
  // Move shifts every child of the mask, so a limit placed there would travel with the items.
  if (_litmitPoint->object().IsInside(_maskTrans->object())) {
    throw std::invalid_argument("expected the litmitPoint outside the mask");
  }
  // A pulled-out item goes under the strip, where the mask must neither clip nor move it.
  if (object().IsInside(_maskTrans->object())) {
    throw std::invalid_argument("expected the mask inside the strip, not the strip itself");
  }
}

void ScrollInfinity::Awake() {
  if (_initAwake) Setup(_itemCount, this);
}

void ScrollInfinity::Setup(int itemCount, Ref<Component> host) {
  // Only the first call counts, so a caller that wants its own count and host must come before the
  // setup in Awake or have _initAwake off.
  if (std::exchange(_isInit, true)) return;
  _routineHost = host;
  _currentState = State::None;
  _itemCount = itemCount;

  for (int order = 0; order < itemCount; ++order) {
    SceneObject& item = *Instantiate(_itemTemplate, _maskTrans->object());
    item.SetName(std::to_string(order));
    item.GetComponent<ScrollItemBase>()->Init(order, this);
    if (order > 0) {
      PlaceAsLast(item);
    } else {
      // For a mask of 600, a spacing of 10 and items of 100 the first centre is 300 - 10 - 50 =
      // 240, and the next 240 - 110 = 130.
      const float top = _maskTrans->Size().y / 2 - static_cast<float>(_spacing);
      item.rect().SetAnchoredPosition({0, top - HeightOf(item) / 2});
    }
  }

  using Common::Master::AddEventTriggerListener;
  using enum EventTriggerType;
  AddEventTriggerListener(_eventTrigger, PointerDown, this, &ScrollInfinity::OnBackgroundPress);
  AddEventTriggerListener(_eventTrigger, Drag, this, &ScrollInfinity::OnBackgroundDrag);
  AddEventTriggerListener(_eventTrigger, PointerUp, this, &ScrollInfinity::PlayAutoMove);
  PlayAutoMove();
}

void ScrollInfinity::PlayAutoMove() {
  if (!_isAutoMove || !_routineHost) return;
  // Two routines at once would move the strip at double speed.
  _autoMoveCorou.Stop();
  _autoMoveCorou = _routineHost->StartRoutine(AutoMove());
}

void ScrollInfinity::StopAutoMove() {
  if (!_isAutoMove) return;
  _currentState = State::None;
  _autoMoveCorou.Stop();
}

Routine ScrollInfinity::AutoMove() {
  // The host may outlive the strip.
  for (const Ref<Component> alive = this; alive;) {
    const float distance = Time::DeltaTime() * _velocity;
    // A positive velocity moves the strip up and a negative one down; the recycling follows the
    // same sign.
    Move(distance);
    UpdateMoveDir({0, distance});
    co_yield NextFrame();
  }
}

void ScrollInfinity::OnBackgroundPress(const PointerEvent& event) {
  StopAutoMove();
  _lastPos = event.WorldPosition();
}

void ScrollInfinity::OnBackgroundDrag(const PointerEvent& event) {
  const Vec2 pointer = event.WorldPosition();
  const Vec2 step = pointer - std::exchange(_lastPos, pointer);
  UpdateMoveDir(step);
  Move(step.y);
}

void ScrollInfinity::Move(float deltaY) {
  const Affine toWorld = _maskTrans->ToWorld();
  // A mask scaled to zero has no inverse, so the strip stays where it is.
  if (toWorld.Determinant() == 0) return;
  // Turns a world distance into the mask's own units: under a scale of 2 a step of 1 moves the
  // items by 0.5.
  const Vec2 step = toWorld.Inverse().Direction({0, deltaY});
  for (const auto& item : _maskTrans->object().ChildList()) {
    item->rect().SetAnchoredPosition(item->rect().AnchoredPosition() + step);
  }
}

void ScrollInfinity::UpdateMoveDir(Vec2 currentVtDrag) {
  // With _isStay the strip still moves, but no item changes ends.
  if (_isStay) return;
  _currentState = currentVtDrag.y < 0 ? State::MoveDown : State::MoveUp;
  UpdateChild();
}

void ScrollInfinity::UpdateChild() {
  const int last = ItemsInMask() - 1;
  // A lone item has no neighbour to be placed against.
  if (last < 1) return;
  const float limit = _litmitPoint->AnchoredPosition().y;
  // Each branch loops because one large step can carry several items over the limit; after a move
  // the next candidate has taken the tested index.
  if (_currentState == State::MoveUp) {
    while (YOf(Item(0)) > limit) PlaceAsLast(Item(0));
  } else {
    while (YOf(Item(last)) < -limit) PlaceAsFirst(Item(last));
  }
}

void ScrollInfinity::PlaceAsLast(SceneObject& item) {
  // The reordering comes first: only then is the item above at the count less 2, which also holds
  // for an item just added by Setup.
  item.SetAsLastSibling();
  const SceneObject& above = Item(ItemsInMask() - 2);
  item.rect().SetAnchoredPosition({0, YOf(above) - StepBetween(item, above)});
}

void ScrollInfinity::PlaceAsFirst(SceneObject& item) {
  item.SetAsFirstSibling();
  const SceneObject& below = Item(1);
  item.rect().SetAnchoredPosition({0, YOf(below) + StepBetween(item, below)});
}

// The distance between two centres, so heights may differ: 100 and 60 with a spacing of 10 give
// 90.
float ScrollInfinity::StepBetween(const SceneObject& item, const SceneObject& neighbour) const {
  return (HeightOf(item) + HeightOf(neighbour)) / 2 + static_cast<float>(_spacing);
}

}  // namespace ORU::UIExtend
