/*
 * Maps each added component type to its factory twice: by name, for building from data, and by
 * type, for copying live components.
 */
#include "engine/data/registry.h"

#include "engine/core/type_name.h"

namespace Engine {

Registry& Registry::Get() { return PerRun<Registry>(); }

// Adding a type again just replaces its factory.
void Registry::Add(const std::type_info& type, Factory factory) {
  _byName[TypeName(type)] = factory;
  _byType[type] = factory;
}

std::unique_ptr<Component> Registry::Make(const std::string& typeName) const {
  const auto found = _byName.find(typeName);
  return found == _byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> Registry::Make(const std::type_info& type) const {
  const auto found = _byType.find(type);
  return found == _byType.end() ? nullptr : found->second();
}

}  // namespace Engine
