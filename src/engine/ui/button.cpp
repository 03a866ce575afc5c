/*
 * Tints its surroundings while pressed, and raises the click event only if input is allowed at the
 * time of the click.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace Engine {

void Button::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("interactable", _interactable);
  fields.Optional("pressedTint", _pressedTint);
  fields.Optional("onClick", onClick);
}

void Button::Affect(Surroundings& surroundings) {
  Visual::Affect(surroundings);
  if (_pressed) surroundings.tint = surroundings.tint * _pressedTint;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (TakesInput()) onClick.Raise();
}

// Climbs from the button's own object to the root; a single group that is switched off refuses
// input, whatever the others say.
bool Button::TakesInput() const {
  for (Ref<SceneObject> above = object(); above; above = above->Parent()) {
    const auto group = above->GetComponent<CanvasGroup>();
    if (group && !group->IsInteractable()) return false;
  }
  return _interactable;
}

}  // namespace Engine
