#pragma once

#include "engine/prelude.h"

namespace Level6 {

// A wood that can be made to let a swipe through or not. The level keeps it for scenes that
// want a sliceable wood on the canvas.
class Wood : public Component {
 public:
  void AllowSlash(bool state);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPointerEnter() {}

  Vec3 _defaultPos;
};

}  // namespace Level6
