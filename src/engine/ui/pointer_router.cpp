/*
 * Follows each touch through its gesture and sends the matching pointer events to components. Run
 * finds the gesture by touch id; Follow finds the object under the pointer and drives Hover,
 * Press, Move and Release from the touch's phase. Press settles who receives the press, the click
 * and the drag, and later steps can only clear the first two. The wheel needs no gesture and is
 * handled apart.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/callback.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"

namespace Engine {
namespace {

// In canvas units; generous, since small children's taps wobble.
constexpr float kDragThreshold = 18;

// A component that is switched off counts as having no handler, both in the search for a receiver
// and in sending.
template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The first object, from `object` upwards, that has such a handler.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->ComponentList()) {
      if (AsHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

// Each active handler of this kind on the object gets the event, not just the first. A null object
// gets nothing, so callers pass on the result of Receiver unchecked.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  // By index: a handler may add components.
  for (std::size_t i = 0; object && i < object->ComponentList().size(); ++i) {
    Component& component = *object->ComponentList()[i];
    if (Handler* handler = AsHandler<Handler>(component)) {
      Guarded([&] { (handler->*method)(event); }, &component);
    }
  }
}

}  // namespace

Vec3 PointerEvent::WorldPosition() const { return ScreenToWorld(position); }

void PointerRouter::Run() {
  for (const Touch& touch : Input::Touches()) {
    // The first sight of an id creates its gesture; erasing it on release lets a reused id start
    // afresh.
    Follow(_gestures[touch.id], touch);
    if (touch.IsReleased()) _gestures.erase(touch.id);
  }
  if (Input::WheelDelta() != Vec2()) {
    const PointerEvent event{.position = Input::WheelPosition(),
                             .scrollDelta = Input::WheelDelta()};
    Send(Receiver<ScrollHandler>(Raycast(event.position)), &ScrollHandler::OnScroll, event);
  }
}

void PointerRouter::Follow(Gesture& gesture, const Touch& touch) {
  gesture.event.position = touch.position;
  gesture.event.delta = touch.delta;
  const Ref<SceneObject> hit = Raycast(touch.position);
  // Hover goes before Press, so an object is entered before it is pressed.
  Hover(gesture, hit);
  if (touch.phase == TouchPhase::Began) Press(gesture, hit);
  if (touch.phase == TouchPhase::Moved) Move(gesture);
  // A hand that was only resting on a button has not tapped it.
  if (touch.phase == TouchPhase::Canceled) gesture.clickable = nullptr;
  if (touch.IsReleased()) Release(gesture, hit);
}

void PointerRouter::Hover(Gesture& gesture, Ref<SceneObject> hit) {
  std::vector<Ref<SceneObject>> now;
  for (; hit; hit = hit->Parent()) now.push_back(hit);
  for (const auto& object : gesture.hovered) {
    // The lists hold the hit object and all its parents, so a move between two children sends
    // nothing to the parent they share.
    if (!std::ranges::count(now, object)) Send(object, &HoverHandler::OnPointerExit, gesture.event);
  }
  for (const auto& object : now) {
    if (std::ranges::count(gesture.hovered, object)) continue;
    Send(object, &HoverHandler::OnPointerEnter, gesture.event);
  }
  gesture.hovered = std::move(now);
}

void PointerRouter::Press(Gesture& gesture, Ref<SceneObject> hit) {
  gesture.event.pressPosition = gesture.event.position;
  // Each receiver is looked up on its own, so a button can take the press and click while a parent
  // takes the drag.
  gesture.event.pointerDrag = Receiver<DragHandler>(hit);
  gesture.pressed = Receiver<PressHandler>(hit);
  gesture.clickable = Receiver<ClickHandler>(hit);
  Send(gesture.pressed, &PressHandler::OnPointerDown, gesture.event);
}

void PointerRouter::Move(Gesture& gesture) {
  const PointerEvent& event = gesture.event;
  if (!event.pointerDrag) return;
  if (!gesture.dragging) {
    // Event positions are in screen pixels, so the threshold is converted: at 2 pixels a canvas
    // unit it is 36.
    const float threshold = kDragThreshold * Screen::PixelsPerCanvasUnit();
    if (glm::distance(event.position, event.pressPosition) < threshold) return;
    gesture.dragging = true;
    Send(event.pointerDrag, &DragHandler::OnBeginDrag, event);
    // When another object takes the drag, the press is over.
    if (gesture.clickable != event.pointerDrag) gesture.clickable = nullptr;
    if (gesture.pressed != event.pointerDrag) {
      // The exchange leaves `pressed` null, so Release does not send a second up event.
      Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, event);
    }
  }
  Send(event.pointerDrag, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Gesture& gesture, Ref<SceneObject> hit) {
  const PointerEvent& event = gesture.event;
  Send(gesture.pressed, &PressHandler::OnPointerUp, event);
  // A click needs the release to lead to the same receiver as the press. When both are null, Send
  // does nothing.
  if (gesture.clickable == Receiver<ClickHandler>(hit)) {
    Send(gesture.clickable, &ClickHandler::OnPointerClick, event);
  }
  if (gesture.dragging && event.pointerDrag) {
    Send(Receiver<DropHandler>(hit), &DropHandler::OnDrop, event);
    Send(event.pointerDrag, &DragHandler::OnEndDrag, event);
  }
  // Without a hit, everything still hovered gets its exit event, after the other events of the
  // release.
  Hover(gesture, nullptr);
}

}  // namespace Engine
