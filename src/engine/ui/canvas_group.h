#pragma once

#include "engine/render/visual.h"
#include "engine/tween/tween.h"

namespace Engine {

// Fades a branch as a whole, lets the pointer through it, or switches its buttons off.
class CanvasGroup : public Visual {
 public:
  void Describe(Fields& fields) override;
  void Affect(Surroundings& surroundings) override;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0f, 1.0f); }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
  bool _interactable = true;
};

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);

}  // namespace Engine
