#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace Playtest {

// Whether a line of the game's log tells of a fault: every error and every warning, apart from
// the few whole lines that a run of the game as shipped is expected to give.
bool IsFault(Engine::Log::Level level, std::string_view line);

}  // namespace Playtest
