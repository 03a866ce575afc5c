#pragma once

#include "engine/core/rect_transform.h"

namespace ORU::ActionLib {

// A drop area: a rectangle of the world, measured from a rect transform's position and size delta.
// It stays where it was measured.
class RectDetection {
 public:
  // `canvasScaler` is the factor from canvas units to world units.
  RectDetection(Engine::TransformOf rectTrans, float canvasScaler) : _canvasScaler(canvasScaler) {
    ChangeRect(rectTrans);
  }

  void ChangeRect(Engine::TransformOf rectTrans) {
    const Engine::Vec2 size = rectTrans->rect().SizeDelta() * _canvasScaler;
    _rect = Engine::Rect::Around(rectTrans->Position(), size);
  }

  bool CheckIn(Engine::TransformOf trans) const { return CheckIn(trans->Position()); }
  bool CheckIn(Engine::Vec3 pos) const { return _rect.Contains(pos); }

  Engine::Vec3 NearPos(Engine::Vec3 pos) const {
    return {glm::clamp(Engine::Vec2(pos), _rect.min, _rect.max), pos.z};
  }

 private:
  Engine::Rect _rect;
  float _canvasScaler;
};

}  // namespace ORU::ActionLib
