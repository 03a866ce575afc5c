/*
 * Lays pictures out on pages and writes each page as compressed RGBA, with a text index that says
 * where each sprite lies. WriteAtlas gets the places from Pack, pastes the pictures page by page
 * and collects index lines on the way. Places and pictures are matched by their position in the
 * two lists, so both must keep the same order.
 */
#include "bake/atlas_writer.h"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>

#include "bake/packer.h"
#include "engine/io/files.h"
#include "engine/render/atlas.h"

namespace Bake {
namespace {

using namespace Engine;

// Each picture's edge is repeated outwards, so that filtering never reaches a neighbour.
constexpr int kBleed = 1;
constexpr int kCompressionLevel = 3;

// The corner is that of the picture itself, so the copy begins kBleed before it and the caller
// must leave that room on all sides. Clamping repeats the edge: x = -1 reads column 0, and x =
// width reads column width - 1.
void Paste(const Bitmap& picture, glm::ivec2 corner, Bitmap& page) {
  for (int y = -kBleed; y < picture.height + kBleed; ++y) {
    for (int x = -kBleed; x < picture.width + kBleed; ++x) {
      const int from = std::clamp(y, 0, picture.height - 1) * picture.width +
                       std::clamp(x, 0, picture.width - 1);
      const int to = (corner.y + y) * page.width + corner.x + x;
      std::copy_n(&picture.rgba[from * 4], 4, &page.rgba[to * 4]);
    }
  }
}

Bytes Compress(const Bytes& bytes) {
  // The bound is the most that the result can need, so the buffer starts at that size and is then
  // cut to what was written.
  Bytes packed(ZSTD_compressBound(bytes.size()));
  packed.resize(
      ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kCompressionLevel));
  return packed;
}

// Blanks separate the fields, so a name must not contain one; Picture::Render refuses such names.
std::string SpriteLine(const Picture& picture, int page, Vec2 corner) {
  std::string line = fmt::format("sprite {} {} {:d}", picture.name, page, picture.opaque);
  for (const Vec2& pair :
       {picture.size, picture.pivot, picture.borderMin, picture.borderMax, picture.content.min,
        picture.content.max, corner, corner + Vec2(picture.bitmap.width, picture.bitmap.height)}) {
    line += fmt::format(" {} {}", pair.x, pair.y);
  }
  return line + '\n';
}

}  // namespace

void WriteAtlas(const std::vector<Picture>& pictures, const std::filesystem::path& folder,
                const std::string& stamp) {
  std::vector<glm::ivec2> sizes;
  for (const Picture& picture : pictures) {
    // A picture of 100 by 50 asks for 102 by 52, with the repeated edge on both sides.
    sizes.push_back(glm::ivec2(picture.bitmap.width, picture.bitmap.height) + 2 * kBleed);
  }
  const Packing packing = Pack(sizes);

  std::string index = stamp;
  for (int number = 0; number < std::ssize(packing.pageSizes); ++number) {
    const glm::ivec2 size = packing.pageSizes[number];
    const std::string file = fmt::format("page{}.rgba.zst", number);
    index += fmt::format("page {} {} {}\n", file, size.x, size.y);

    // Starting with a std::size_t keeps the whole product out of int arithmetic.
    Bitmap page{size.x, size.y, Bytes(std::size_t{4} * size.x * size.y)};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      // Going through all pictures for each page puts the sprite lines right below the line of
      // their page.
      if (packing.places[i].page != number) continue;
      const glm::ivec2 corner = packing.places[i].corner + kBleed;
      Paste(pictures[i].bitmap, corner, page);
      index += SpriteLine(pictures[i], number, corner);
    }
    Files::WriteAtomically(folder / file, Compress(page.rgba));
  }
  Files::WriteAtomically(folder / Atlases::kIndexFile, AsBytes(index));
}

}  // namespace Bake
