/*
 * Moves a content rectangle inside a view by drag, wheel and coasting. Limits gives the range of
 * anchored positions and Overshoot the distance outside it; the handlers and Coast derive a wanted
 * position from these, and MoveTo applies it on the enabled axes. LateUpdate coasts while nothing
 * is dragging, measures the speed during a drag, and reports a position that differs from the last
 * one it saw.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

// Rates a second: of the spring at the ends, and of the smoothing of a drag's speed.
constexpr float kSpringRate = 14;
constexpr float kSpeedSmoothing = 20;
// Below these the content is at rest.
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;
// How much of a pull beyond the end the content follows at first.
constexpr float kStretch = 0.55f;

// The further the pull, the less the content follows, and it never gets as far as the view's size:
// in a view of 100, a pull of 100 gives 55 / 1.55, about 35.
Vec2 Stretched(Vec2 overshoot, Vec2 viewSize) {
  return overshoot * kStretch / (glm::abs(overshoot) * kStretch / glm::max(viewSize, 1.0f) + 1.0f);
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
  fields.Required("content", _content);
  fields.Optional("horizontal", horizontal);
  fields.Optional("vertical", vertical);
  fields.Optional("movementType", movementType);
  fields.Optional("inertia", _inertia);
  fields.Optional("decelerationRate", _decelerationRate);
  fields.Optional("scrollSensitivity", _scrollSensitivity);
  fields.Optional("onValueChanged", onValueChanged);
}

// Content that is smaller than the view has one place, which its pivot chooses.
Rect ScrollRect::Limits() const {
  const Transform& parent = _content->object().Parent()->transform();
  Rect view = rect().LocalRect();
  // The limits are compared with positions in the space of the content's parent, so the view is
  // converted when that parent is another object.
  if (&parent != &transform()) {
    view = {parent.InverseTransformPoint(transform().TransformPoint({view.min, 0})),
            parent.InverseTransformPoint(transform().TransformPoint({view.max, 0}))};
  }
  // Raising the size to at least the view's makes the range a single point for small content,
  // never a reversed one.
  const Vec2 size = glm::max(_content->Size() * Vec2(_content->LocalScale()), view.Size());
  // The difference between the two positions is the anchor's own offset, which is taken out to
  // express the limits as anchored positions.
  const Vec2 anchor = Vec2(_content->LocalPosition()) - _content->AnchoredPosition();
  // A view from 0 to 100, content of 300, pivot 0 and anchor 0 give a highest position of 0 and a
  // lowest of -200.
  const Vec2 highest = view.min + size * _content->Pivot() - anchor;
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Rect limits = Limits();
  // At its highest position the content shows its left or bottom end, hence 0 there. The lower
  // bound on the size prevents a division by zero when the content fits.
  return (limits.max - _content->AnchoredPosition()) / glm::max(limits.Size(), kRestDistance);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  MoveTo(Limits().At(1.0f - position));
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
  if (movementType == MovementType::Unrestricted) return {};
  const Rect limits = Limits();
  return position - glm::clamp(position, limits.min, limits.max);
}

Vec2 ScrollRect::InContentSpace(const PointerEvent& event) const {
  return _content->object().Parent()->transform().InverseTransformPoint(event.WorldPosition());
}

void ScrollRect::MoveTo(Vec2 position) {
  const Vec2 present = _content->AnchoredPosition();
  const Vec2 allowed{horizontal ? position.x : present.x, vertical ? position.y : present.y};
  if (allowed != present) _content->SetAnchoredPosition(allowed);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  _lastPosition = _content->AnchoredPosition();
  // Keeps the distance between content and pointer, so the content does not jump when the drag
  // begins.
  _grabOffset = _lastPosition - InContentSpace(event);
  StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  // OnDisable may have ended the drag midway; the rest of its events are then ignored.
  if (!_dragging) return;
  const Vec2 wanted = InContentSpace(event) + _grabOffset;
  const Vec2 overshoot = Overshoot(wanted);
  const bool gives = movementType == MovementType::Elastic;
  // Elastic content follows part of the overshoot and clamped content none; for unrestricted
  // content the overshoot is zero already.
  MoveTo(wanted - overshoot + (gives ? Stretched(overshoot, rect().Size()) : Vec2()));
}

// Turning the wheel towards oneself goes on to what lies below, or to the right.
void ScrollRect::OnScroll(const PointerEvent& event) {
  const Vec2 wheel = event.scrollDelta;
  // Without vertical scrolling the ordinary wheel moves the content sideways: at a sensitivity of
  // 120, a wheel.y of -1 shifts it by -120.
  const Vec2 notches{vertical ? -wheel.x : wheel.y - wheel.x, -wheel.y};
  const Vec2 wanted = _content->AnchoredPosition() + notches * _scrollSensitivity;
  StopMovement();
  MoveTo(wanted - Overshoot(wanted));
}

void ScrollRect::OnDisable() {
  _dragging = false;
  StopMovement();
}

void ScrollRect::LateUpdate() {
  const float seconds = Time::UnscaledDeltaTime();
  if (!_dragging) {
    Coast(seconds);
  } else if (_inertia && seconds > 0) {
    const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
    // The weight of the old speed depends on the frame's length: after 0.05 seconds about 0.37 of
    // it is left. This evens out jerks before a fling.
    _velocity = Lerp(speed, _velocity, std::exp(-kSpeedSmoothing * seconds));
  }
  if (_content->AnchoredPosition() == _lastPosition) return;
  _lastPosition = _content->AnchoredPosition();
  onValueChanged.Raise();
}

void ScrollRect::Coast(float seconds) {
  Vec2 position = _content->AnchoredPosition();
  const Vec2 overshoot = Overshoot(position);
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = _velocity[axis];
    if (const float beyond = overshoot[axis]; beyond != 0) {
      // A critically damped spring, solved exactly so that a long frame cannot upset it.
      const float push = (speed + kSpringRate * beyond) * seconds;
      const float decay = std::exp(-kSpringRate * seconds);
      const float left = (beyond + push) * decay;
      // The spring only ever nears the end, so the last 0.1 unit is skipped to let the content
      // come to rest.
      const bool isBack = glm::abs(left) < kRestDistance;
      position[axis] += (isBack ? 0 : left) - beyond;
      speed = isBack ? 0 : (speed - kSpringRate * push) * decay;
    } else {
      // Raising the rate to the elapsed time makes the loss independent of the frame rate: at
      // 0.135, a speed of 1000 falls to about 367 in half a second.
      speed *= std::pow(_decelerationRate, seconds);
      if (glm::abs(speed) < kRestSpeed) speed = 0;
      position[axis] += speed * seconds;
    }
  }
  // This step may have carried the content past an end; it is put back and loses its speed on that
  // axis alone.
  if (movementType == MovementType::Clamped) {
    const Vec2 beyond = Overshoot(position);
    position -= beyond;
    if (beyond.x != 0) _velocity.x = 0;
    if (beyond.y != 0) _velocity.y = 0;
  }
  // MoveTo holds a disabled axis still, so its speed must go too, or Velocity would report motion
  // that does not happen.
  if (!horizontal) _velocity.x = 0;
  if (!vertical) _velocity.y = 0;
  MoveTo(position);
}

}  // namespace Engine
