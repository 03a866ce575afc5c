/*
 * Finds sprites by path and manages which atlas pages stay on the graphics device. A folder's
 * index is read at the first request for one of its sprites and kept for the run. The textures
 * drawn then decide which pages are uploaded, and pages that go undrawn for long enough are
 * released.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <sstream>

#include "engine/data/assets.h"
#include "engine/render/texture.h"

namespace Engine::Atlases {
namespace {

// Long enough that what blinks or comes back soon stays, short enough that a phase's art leaves
// with it.
constexpr int kFramesKeptUnseen = 300;

struct Atlas {
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<int> framesUnseen;
  std::map<std::string, Sprite> sprites;
};

bool Contains(std::span<Texture* const> textures, const std::shared_ptr<Texture>& page) {
  return std::ranges::count(textures, page.get()) > 0;
}

using AtlasesByFolder = std::map<std::string, Atlas>;

// Reads the fields in the order of the index line. The page must have been listed already, since
// `at` throws on an unknown number.
Sprite ReadSprite(std::istream& index, const Atlas& atlas) {
  Sprite::Data data;
  std::size_t page = 0;
  Rect pixels;
  index >> data.name >> page >> data.opaque;
  for (Vec2* pair : {&data.size, &data.pivot, &data.borderMin, &data.borderMax, &data.content.min,
                     &data.content.max, &pixels.min, &pixels.max}) {
    index >> pair->x >> pair->y;
  }
  data.texture = atlas.pages.at(page);
  const Vec2 size = data.texture->Size();
  // The y values are swapped: on a page of 100 by 100, pixels (10, 20) to (30, 60) give (0.1, 0.6)
  // to (0.3, 0.2).
  data.uv = {Vec2(pixels.min.x, pixels.max.y) / size, Vec2(pixels.max.x, pixels.min.y) / size};
  return Sprite(std::move(data));
}

Atlas Read(const std::string& folder) {
  Atlas atlas;
  // The empty atlas is kept by `FindSprite` too, so a folder without an index is looked up only
  // once.
  if (!Assets::Find(folder + kIndexFile)) return atlas;
  std::istringstream index(Assets::ReadBytes(folder + kIndexFile));
  for (std::string word; index >> word;) {
    if (word == "page") {
      int width = 0, height = 0;
      index >> word >> width >> height;
      atlas.pages.push_back(std::make_shared<Texture>(folder + word, width, height));
      atlas.framesUnseen.push_back(0);
    } else if (word == "sprite") {
      const Sprite sprite = ReadSprite(index, atlas);
      atlas.sprites[sprite->name] = sprite;
    }
  }
  return atlas;
}

}  // namespace

Sprite FindSprite(const std::string& name) {
  // "ui/star" splits into "ui/" and "star". Without a slash, `npos + 1` wraps to 0 and the folder
  // is empty.
  const std::string folder = name.substr(0, name.rfind('/') + 1);
  auto& atlases = PerRun<AtlasesByFolder>();
  if (!atlases.contains(folder)) atlases[folder] = Read(folder);
  const auto& sprites = atlases[folder].sprites;
  const auto found = sprites.find(name.substr(folder.size()));
  return found == sprites.end() ? Sprite() : found->second;
}

// The counters go up once a call, so they measure frames only if this runs once a frame.
void UploadThoseOf(std::span<Texture* const> textures, Graphics& graphics) {
  for (auto& [folder, atlas] : PerRun<AtlasesByFolder>()) {
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
      if (Contains(textures, atlas.pages[page])) {
        atlas.pages[page]->Upload(graphics);
        atlas.framesUnseen[page] = 0;
      } else if (++atlas.framesUnseen[page] == kFramesKeptUnseen) {
        atlas.pages[page]->Release();
      }
    }
  }
}

void ReleaseAllButThoseOf(std::span<Texture* const> textures) {
  for (const auto& [folder, atlas] : PerRun<AtlasesByFolder>()) {
    for (const auto& page : atlas.pages) {
      if (!Contains(textures, page)) page->Release();
    }
  }
}

}  // namespace Engine::Atlases
