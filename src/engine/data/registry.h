#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/data/fields.h"

namespace Engine {

// The component types that data files can name, and the checks of the game's assets.
class Registry {
 public:
  static Registry& Get();

  // Data files name a type with its namespaces: `Level5::Wood` is "Level5.Wood".
  template <class... Types>
  void Add() {
    (Add(typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }),
     ...);
  }

  // Has `CheckAssets` load that settings asset.
  template <class T>
  void AddSettings(std::string resourceName) {
    AddCheck([resourceName] {
      if (!LoadSettings<T>(resourceName)) throw DataError("No settings '" + resourceName + "'");
    });
  }

  // For the assets that only code names. `check` throws or logs an error when one is missing.
  void AddCheck(std::function<void()> check) { _checks.push_back(std::move(check)); }
  const std::vector<std::function<void()>>& Checks() const { return _checks; }

  // Null for a type that was not added.
  std::unique_ptr<Component> Make(const std::string& typeName) const;
  std::unique_ptr<Component> Make(const std::type_info& type) const;

 private:
  using Factory = std::unique_ptr<Component> (*)();
  void Add(const std::type_info& type, Factory factory);

  std::map<std::string, Factory> _byName;
  std::map<std::type_index, Factory> _byType;
  std::vector<std::function<void()>> _checks;
};

}  // namespace Engine
