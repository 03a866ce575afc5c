#pragma once

#include "engine/core/rect_transform.h"
#include "engine/data/bound_event.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

// A scroll view: the child `content` is dragged, flung and wheeled about inside this object's
// rectangle, in real time. It takes over a drag that starts on a button of the content.
class ScrollRect : public Component, public PressHandler, public DragHandler, public ScrollHandler {
 public:
  // What happens at the content's ends.
  enum class MovementType { Unrestricted, Elastic, Clamped };
  friend std::vector<std::string_view> EnumNames(MovementType) {
    return {"Unrestricted", "Elastic", "Clamped"};
  }

  void Describe(Fields& fields) override;

  RectTransform& Content() const { return *_content; }
  // From 0 with the content's left or bottom end in view to 1 with its other end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // In canvas units a second.
  Vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }

  bool horizontal = true;
  bool vertical = false;
  MovementType movementType = MovementType::Elastic;
  // Once in each frame in which the content has moved.
  BoundEvent onValueChanged;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  void OnScroll(const PointerEvent& event) override;

  // The content's anchored positions between which it fills the view.
  Rect Limits() const;
  Vec2 Overshoot(Vec2 position) const;
  Vec2 InContentSpace(const PointerEvent& event) const;
  void MoveTo(Vec2 position);
  void Coast(float seconds);

  Ref<RectTransform> _content;
  bool _inertia = true;
  // The part of its speed that a fling has left after a second.
  float _decelerationRate = 0.135f;
  // Canvas units for a notch of the wheel.
  float _scrollSensitivity = 120;

  bool _dragging = false;
  Vec2 _grabOffset;
  Vec2 _velocity;
  Vec2 _lastPosition;
};

}  // namespace Engine
