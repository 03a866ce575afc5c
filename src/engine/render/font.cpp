/*
 * Caches glyphs by letter, size and outline, and packs their pictures into shared texture pages,
 * row by row from the top left. A miss is rendered, copied into the current page and remembered.
 * The cache belongs to the run, and a full page stays alive through the sprites that point to it.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/services.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int kPageSide = 512;
constexpr int kGap = 2;

class GlyphCache {
 public:
  const Glyph& Get(char32_t letter, int size, int outline) {
    const auto key = std::tuple(letter, size, outline);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const auto rendered = Services::Get<Typeface>().Render(letter, size, outline);
    const Vec2 extent(rendered.bitmap.width, rendered.bitmap.height);
    // The offset leads to the top left corner; with y up, taking off the height gives the lower
    // left.
    const Vec2 corner = rendered.offset - Vec2(0, extent.y);
    return _glyphs[key] = {Store(rendered.bitmap), {corner, corner + extent}, rendered.advance};
  }

 private:
  Sprite Store(const Bitmap& letter) {
    // A blank, or a letter over 508 pixels on a side, gets an empty sprite but keeps its bounds
    // and advance.
    if (letter.rgba.empty() || std::max(letter.width, letter.height) > kPageSide - 2 * kGap) {
      return {};
    }
    MakeRoomFor(letter);
    Bitmap page = _page->Pixels();
    for (int row = 0; row < letter.height; ++row) {
      std::copy_n(&letter.rgba[row * letter.width * 4], letter.width * 4,
                  &page.rgba[((_y + row) * kPageSide + _x) * 4]);
    }
    _page->SetPixels(std::move(page));

    // Texture v runs downwards, so the lower edge has the larger v: a letter 30 by 40 at (2, 2)
    // spans v from 42/512 to 2/512.
    const Rect uv{Vec2(_x, _y + letter.height) / float{kPageSide},
                  Vec2(_x + letter.width, _y) / float{kPageSide}};
    _x += letter.width + kGap;
    _rowHeight = std::max(_rowHeight, letter.height + kGap);
    return Sprite({.texture = _page, .size = Vec2(letter.width, letter.height), .uv = uv});
  }

  void MakeRoomFor(const Bitmap& letter) {
    if (_x + letter.width + kGap > kPageSide) {
      _x = kGap;
      _y += std::exchange(_rowHeight, 0);
    }
    if (_page && _y + letter.height + kGap <= kPageSide) return;
    _page = std::make_shared<Texture>(
        Bitmap{kPageSide, kPageSide, std::vector<std::uint8_t>(kPageSide * kPageSide * 4)});
    _x = _y = kGap;
    _rowHeight = 0;
  }

  std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
  std::shared_ptr<Texture> _page;
  int _x = 0;
  int _y = 0;
  int _rowHeight = 0;
};

}  // namespace

const Glyph& GetGlyph(char32_t letter, int size, int outline) {
  return PerRun<GlyphCache>().Get(letter, size, outline);
}

}  // namespace Engine
