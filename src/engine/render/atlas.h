#pragma once

#include <span>
#include <string>

#include "engine/render/sprite.h"

namespace Engine {

class Graphics;

// The pictures of each art folder, packed by tools/bake into pages and an index of text lines:
//   page FILE WIDTH HEIGHT
//   sprite NAME PAGE OPAQUE SIZE(2) PIVOT(2) BORDER(4) CONTENT(4) PIXELS(4)
namespace Atlases {

constexpr const char* kIndexFile = "atlas.txt";

Sprite FindSprite(const std::string& name);

// A page goes to the graphics device when it is drawn, also under something opaque, and leaves it
// when it has not been drawn for some seconds, since a software driver keeps it in memory.
void UploadThoseOf(std::span<Texture* const> textures, Graphics& graphics);
void ReleaseAllButThoseOf(std::span<Texture* const> textures);

}  // namespace Atlases
}  // namespace Engine
