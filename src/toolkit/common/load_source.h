#pragma once

#include "engine/data/fields.h"
#include "engine/data/template.h"

namespace ORU::Common::LoadSource {

// The template (`LoadObject<Template>`) or settings asset of that resource name. The result tests
// false when there is none.
template <class T>
auto LoadObject(std::string_view path) {
  if constexpr (std::is_same_v<T, Engine::Template>) {
    return Engine::Template::Find(path);
  } else {
    return Engine::LoadSettings<T>(path);
  }
}

}  // namespace ORU::Common::LoadSource
