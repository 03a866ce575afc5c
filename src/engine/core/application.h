#pragma once

#include "engine/core/event.h"

namespace Engine {

// The application's notices for code that is not a component. They come after the components'.
struct Application {
  static inline StaticEvent<bool> onPause;
  static inline StaticEvent<> onQuit;

  // Frames a second that the host should keep to.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace Engine
