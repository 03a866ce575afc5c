#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/picture.h"

namespace Bake {

// Writes the pages and the index that engine/render/atlas.h reads. The index comes last and starts
// with `stamp`, so that it vouches for the pages.
void WriteAtlas(const std::vector<Picture>& pictures, const std::filesystem::path& folder,
                const std::string& stamp);

}  // namespace Bake
