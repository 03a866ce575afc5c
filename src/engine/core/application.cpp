/*
 * Keeps the target frame rate as state of the current run, 60 until it is set.
 */
#include "engine/core/application.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace Engine {
namespace {

struct Pace {
  int framesPerSecond = 60;
};

}  // namespace

int Application::TargetFrameRate() { return PerRun<Pace>().framesPerSecond; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates become 1.
  PerRun<Pace>().framesPerSecond = std::max(framesPerSecond, 1);
}

}  // namespace Engine
