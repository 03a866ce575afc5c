/*
 * Keeps a stack of clean-up functions and unwinds it newest first, so that a later object can
 * still use earlier ones while it goes.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace Engine {
namespace {

std::vector<std::function<void()>>& CleanUps() {
  static std::vector<std::function<void()>> cleanUps;
  return cleanUps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void EndRun() {
  while (!CleanUps().empty()) {
    // Taken off before the call, because a clean-up may register another, which this loop then
    // runs too.
    const auto cleanUp = std::move(CleanUps().back());
    CleanUps().pop_back();
    cleanUp();
  }
}

}  // namespace Engine
