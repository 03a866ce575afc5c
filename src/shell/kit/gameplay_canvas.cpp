/*
 * Looks for the gameplay canvas by name first, and climbs from `near` only when no such object is
 * found.
 */
#include "shell/kit/gameplay_canvas.h"

#include "shell/scene_names.h"

Ref<Canvas> GameplayCanvas(const Component& near) {
  const Ref<SceneObject> gameplay = SceneObject::Find(SceneNames::kGameplayCanvas);
  if (gameplay) return gameplay->GetComponent<Canvas>();
  return near.object().GetComponentInParent<Canvas>();
}
