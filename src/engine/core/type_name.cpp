/*
 * Demangles a type's name, strips the engine's own namespace from the front and joins the rest
 * with dots.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  // The order matters: Engine:: has to go first for an anonymous namespace inside it to be at the
  // front.
  for (const std::string_view hidden : {"Engine::", "(anonymous namespace)::"}) {
    if (name.starts_with(hidden)) name.erase(0, hidden.size());
  }
  for (auto at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
  return name;
}

}  // namespace Engine
