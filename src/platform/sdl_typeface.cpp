/*
 * Renders single letters of one font file with SDL_ttf into white RGBA bitmaps, each with its
 * offset and pen advance. A font is opened at the first use of a pair of size and outline and then
 * kept for later letters.
 */
#include "platform/sdl_typeface.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace Platform {

struct SdlTypeface::Font {
  Font(const std::string& file, int size, int outline) : face(TTF_OpenFont(file.c_str(), size)) {
    // A constructor that throws never reaches the destructor, so TTF_CloseFont does not see a null
    // face.
    if (!face) throw std::runtime_error("The font could not be opened: " + file);
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    // Read before the outline is set, so that it is the ascent of the plain face.
    ascent = TTF_FontAscent(face);
    TTF_SetFontOutline(face, outline);
  }
  ~Font() { TTF_CloseFont(face); }

  TTF_Font* face;
  int ascent;
};

SdlTypeface::SdlTypeface(std::string fontFile) : _fontFile(std::move(fontFile)) { TTF_Init(); }

SdlTypeface::~SdlTypeface() {
  // Members are destroyed after this body, so the fonts must be closed here, before TTF_Quit.
  _fonts.clear();
  TTF_Quit();
}

Engine::Typeface::Letter SdlTypeface::Render(char32_t letter, int size, int outline) {
  auto& font = _fonts[{size, outline}];
  // If opening throws, the map keeps a null entry and the next call tries again.
  if (!font) font = std::make_unique<Font>(_fontFile, size, outline);

  // With left -2, top 18, ascent 20 and outline 3, the offset is (-2 - 3, max(12, 20) + 3) = (-5,
  // 23).
  int left = 0, top = 0, advance = 0;
  TTF_GlyphMetrics32(font->face, letter, &left, nullptr, nullptr, &top, &advance);
  // The surface starts at the pen and the ascent, unless the letter reaches beyond them.
  Letter rendered{.offset = Engine::Vec2(std::min(left, 0) - outline,
                                         std::max(top - 2 * outline, font->ascent) + outline),
                  .advance = static_cast<float>(advance)};
  if (letter <= ' ') return rendered;

  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      TTF_RenderGlyph32_Blended(font->face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return rendered;
  rendered.bitmap = {surface->w, surface->h,
                     std::vector<std::uint8_t>(std::size_t{4} * surface->w * surface->h)};
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, rendered.bitmap.rgba.data(),
                    surface->w * 4);
  return rendered;
}

}  // namespace Platform
