#pragma once

#include <functional>

namespace Engine {

// Has `cleanUp` called when the current run of the engine ends; the latest goes first.
void AtEndOfRun(std::function<void()> cleanUp);

// Calls what `AtEndOfRun` was given. For the runtime.
void EndRun();

// The one T of this run, made on first use and destroyed when the run ends. This takes the place
// of static variables, so that one process can run the game many times. Main thread only.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace Engine
