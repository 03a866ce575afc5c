#pragma once

#include "toolkit/animation/animation_spine_controller.h"

namespace ORU::Animation {

// A developer's aid: loops an animation on its object's controller when a key goes down.
class TestAnim : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  AnimationSpineController::SpineAnim _anim;
  char _key = 0;
  Ref<AnimationSpineController> _spineControl;
};

}  // namespace ORU::Animation
