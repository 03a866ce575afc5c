#pragma once

#include <functional>

#include "engine/core/object.h"

namespace Engine {

using Callback = std::function<void()>;

// Logs the exception that is being handled, with the name of `culprit`'s type if there is one.
void LogCurrentException(const Object* culprit);

// Calls game code: an exception is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function, const Object* culprit = nullptr) {
  try {
    function();
  } catch (...) {
    LogCurrentException(culprit);
  }
}

// Calls a callback that may be empty.
template <class Function, class... Args>
void CallIfSet(const Function& function, Args&&... args) {
  if (function) function(std::forward<Args>(args)...);
}

// Wraps `function` so that it does nothing once `owner` is destroyed.
template <class Function>
auto WhileAlive(Owner owner, Function function) {
  return [owner, function = std::move(function)](auto&&... args) {
    if (!owner.IsGone()) function(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace Engine
