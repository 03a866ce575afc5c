#pragma once

#include "engine/data/bound_event.h"
#include "engine/render/visual.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

// Raises `onClick` when a graphic on or below its object is tapped. While it is pressed, all of
// that is drawn darker.
class Button : public Visual, public PressHandler, public ClickHandler {
 public:
  void Describe(Fields& fields) override;
  void Affect(Surroundings& surroundings) override;

  // The button's own switch; a canvas group above it can switch it off, too.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  BoundEvent onClick;

 protected:
  void OnDisable() override { _pressed = false; }

 private:
  void OnPointerDown(const PointerEvent&) override { _pressed = TakesInput(); }
  void OnPointerUp(const PointerEvent&) override { _pressed = false; }
  void OnPointerClick(const PointerEvent&) override;
  bool TakesInput() const;

  bool _interactable = true;
  Color _pressedTint{0.86f, 0.86f, 0.86f};
  bool _pressed = false;
};

}  // namespace Engine
