#pragma once

#include <vector>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"

namespace ORU::Common::LoadSource {

// A list of sprites as a record, for data that holds several such lists.
struct SpriteArr {
  void Describe(Engine::Fields& fields) { fields.Required("spriteArr", spriteArr); }

  std::vector<Engine::Sprite> spriteArr;
};

}  // namespace ORU::Common::LoadSource
