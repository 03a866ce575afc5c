#pragma once

#include <string>

#include "engine/prelude.h"

namespace Playtest {

// What a child sees of one object, by what it draws: the name of the picture on its own image, and
// the words of its own text. Both are empty when the object draws no such thing.
std::string PictureOf(const SceneObject& object);
std::string TextOf(const SceneObject& object);

}  // namespace Playtest
