#pragma once

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

// A component takes pointer events by deriving from these. An event goes to the topmost graphic
// under the pointer that takes raycasts, then up to the first object that handles its kind.
// A release sends, in this order: up, click, drop, end of drag.
namespace Engine {

struct PointerEvent {
  // In screen pixels.
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  Vec2 scrollDelta;
  // The object that takes, or took, the drag of this press.
  Ref<SceneObject> pointerDrag;

  Vec3 WorldPosition() const;
};

struct PressHandler {
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Goes to the object that was pressed, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
};

struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

// The drag stays with the object that was grabbed.
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent&) = 0;
};

// A pointer that is down comes over, or leaves, the object or anything inside it.
struct HoverHandler {
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace Engine
