#pragma once

#include "engine/core/event.h"

namespace Engine {

// The application's notices for code that is not a component. They come after the components'.
struct Application {
  static inline StaticEvent<bool> onPause;
  static inline StaticEvent<> onQuit;
  // Raised by the game to have the textures freed that the next picture does not need.
  static inline StaticEvent<> onReleaseUnusedAssets;

  // Frames a second that the host should keep to.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace Engine
