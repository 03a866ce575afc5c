#pragma once

#include "engine/core/rect_transform.h"
#include "engine/render/tinted_visual.h"

namespace Engine {

// Something drawn in a rect transform that the pointer can hit, however transparent it is.
class Graphic : public TintedVisual {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;
  bool IsHit(Vec2 world) const override;

  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

 protected:
  // For a point in local coordinates that lies within the hit area.
  virtual bool IsSolidAt(Vec2 /*local*/) const { return true; }

 private:
  bool _raycastTarget = true;
  // How far the hit area reaches beyond the rectangle on each side.
  Vec2 _hitPadding;
};

}  // namespace Engine
