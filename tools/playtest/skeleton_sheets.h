#pragma once

#include <filesystem>
#include <string>

#include "playtest/headless_game.h"

namespace Playtest {

// Saves a sheet of a skeleton's skins, and sheets with a strip of six frames for each animation.
void SaveSkeletonSheets(HeadlessGame& game, const std::string& skeleton,
                        const std::filesystem::path& folder);

}  // namespace Playtest
