#pragma once

#include <filesystem>
#include <string>

#include "playtest/player.h"

namespace Playtest {

// Saves pictures of a scene, a sample, a template or a skeleton. Throws when there is no such
// asset.
void Show(Player& player, const std::string& name, const std::filesystem::path& folder);

}  // namespace Playtest
