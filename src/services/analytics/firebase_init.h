#pragma once

#include "engine/prelude.h"

// Checks the analytics service's dependencies and switches collection on, for a scene that is run
// without the first scene.
class FirebaseInit : public Component {
 protected:
  void Start() override;
};
