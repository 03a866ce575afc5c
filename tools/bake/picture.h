#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Bake {

// One SVG file, rendered, with its empty margins cut off and its alpha premultiplied.
struct Picture {
  // Renders the file unless `cache` has a rendering of the same text.
  static Picture Render(const std::filesystem::path& svg, const std::filesystem::path& cache);

  std::string name;
  Engine::Bitmap bitmap;
  bool opaque = false;
  // As in `Engine::Sprite::Data`.
  Engine::Vec2 size;
  Engine::Vec2 pivot{0.5f, 0.5f};
  Engine::Vec2 borderMin;
  Engine::Vec2 borderMax;
  Engine::Rect content;
};

std::string ReadText(const std::filesystem::path& file);

}  // namespace Bake
