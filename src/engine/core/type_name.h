#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A type's name as data files write it: `Level5::Wood` is "Level5.Wood", `Engine::Image` "Image".
std::string TypeName(const std::type_info& type);

}  // namespace Engine
