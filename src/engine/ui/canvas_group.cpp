/*
 * Applies a group's alpha and pointer blocking to its surroundings, and tweens the alpha.
 */
#include "engine/ui/canvas_group.h"

#include "engine/data/fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("alpha", _alpha);
  fields.Optional("blocksRaycasts", _blocksRaycasts);
  fields.Optional("interactable", _interactable);
}

void CanvasGroup::Affect(Surroundings& surroundings) {
  Visual::Affect(surroundings);
  // Combines with what is already there: 0.5 on 0.5 gives 0.25, and blocking that is already off
  // stays off.
  surroundings.tint.a *= _alpha;
  surroundings.blocksRaycasts &= _blocksRaycasts;
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
  return TweenProperty(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

}  // namespace Engine
