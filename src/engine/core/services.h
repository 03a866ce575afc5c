#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/per_run.h"

namespace Engine {

// The ports of this run: the host provides an implementation of each interface that the floors
// below it use (drawing, sound, HTTP, outside services). Main thread only.
class Services {
 public:
  template <class Port>
  static void Provide(std::shared_ptr<Port> implementation) {
    PerRun<Slot<Port>>().implementation = std::move(implementation);
  }

  // Null when the host provides none. Keep the pointer if you may outlive the run.
  template <class Port>
  static const std::shared_ptr<Port>& Find() {
    return PerRun<Slot<Port>>().implementation;
  }

  template <class Port>
  static Port& Get() {
    if (const auto& implementation = Find<Port>()) return *implementation;
    throw std::logic_error(std::string("The host provides no ") + typeid(Port).name());
  }

 private:
  template <class Port>
  struct Slot {
    std::shared_ptr<Port> implementation;
  };
};

}  // namespace Engine
