#pragma once

#include "engine/prelude.h"

namespace Level8 {

// Keeps a growing snowball standing on the ground, its shadow as wide as the ball.
class SnowBallGround : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("_picture", _picture);
    fields.Required("_shadow", _shadow);
  }

 protected:
  void Awake() override {
    _restY = _picture->AnchoredPosition().y;
    _shadowScale = _shadow->LocalScale();
  }

  void LateUpdate() override {
    const float growth = _picture->LocalScale().y;
    const float radius = _picture->SizeDelta().y / 2;
    _picture->SetAnchoredPosition({_picture->AnchoredPosition().x, _restY + radius * (growth - 1)});
    _shadow->SetLocalScale(_shadowScale * growth);
  }

 private:
  Ref<RectTransform> _picture;
  Ref<Transform> _shadow;
  float _restY = 0;
  Vec3 _shadowScale{1};
};

}  // namespace Level8
