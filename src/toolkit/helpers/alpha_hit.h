#pragma once

#include "engine/prelude.h"

// Lets the pointer through the transparent parts of its object's image.
class AlphaHit : public Component {
 protected:
  void Awake() override { GetComponent<Image>()->SetAlphaHitThreshold(kThreshold); }

 private:
  static constexpr float kThreshold = 0.1f;
};
