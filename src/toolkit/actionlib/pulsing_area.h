#pragma once

#include "engine/tween/transform_tweens.h"
#include "toolkit/actionlib/rect_detection.h"

namespace ORU::ActionLib {

// A drop area that pulses while something is dragged over it.
class PulsingArea : public RectDetection {
 public:
  PulsingArea(Engine::Ref<Engine::RectTransform> area, float canvasScaler, float pulseScale)
      : RectDetection(area, canvasScaler), _area(area), _pulseScale(pulseScale) {}

  // For each step of a drag.
  void Hover(Engine::TransformOf dragged) {
    constexpr float kPulseSeconds = 0.3f;
    if (!CheckIn(dragged)) return Rest();
    if (IsDragIn()) return;
    _pulse = Engine::Scale(_area, _pulseScale, kPulseSeconds)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(Engine::kForever, Engine::LoopType::Yoyo);
  }

  void Rest() {
    if (!IsDragIn()) return;
    _pulse.Kill();
    _area->SetLocalScale(1);
  }

  bool IsDragIn() const { return _pulse.IsActive(); }

 private:
  Engine::Ref<Engine::RectTransform> _area;
  float _pulseScale;
  Engine::Tween _pulse;
};

}  // namespace ORU::ActionLib
