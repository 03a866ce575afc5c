#pragma once

#include "engine/render/visual.h"

namespace Engine {

// Nothing on or below the object is drawn or hit outside its rectangle, which may be turned.
class Mask : public Visual {
 public:
  void Affect(Surroundings& surroundings) override;

 private:
  Clip _clip;
};

}  // namespace Engine
