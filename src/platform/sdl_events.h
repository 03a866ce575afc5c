#pragma once

#include "engine/runtime.h"
#include "platform/sdl_window.h"

namespace Platform {

// Hands the window's mouse, touches, keys, size and minimising to the engine. False once the
// window was closed or the process was asked to end.
bool PumpEvents(const SdlWindow& window, Engine::Runtime& runtime);

}  // namespace Platform
