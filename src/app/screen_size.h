#pragma once

#include <string>

#include "engine/core/math.h"

namespace App {

// "1920x1080" as a size. Throws, with a sentence for the user, on anything else.
Engine::Vec2 ParseScreenSize(const std::string& text);

}  // namespace App
