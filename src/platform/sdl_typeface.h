/*
 * Declares the engine's typeface on SDL_ttf, with a store of opened fonts.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/font.h"

namespace Platform {

class SdlTypeface : public Engine::Typeface {
 public:
  explicit SdlTypeface(std::string fontFile);
  ~SdlTypeface() override;

  Letter Render(char32_t letter, int size, int outline) override;

 private:
  // Defined in the source file, where the destructor must stay too, since deleting a Font needs
  // its full type.
  struct Font;

  std::string _fontFile;
  // By size and outline.
  std::map<std::pair<int, int>, std::unique_ptr<Font>> _fonts;
};

}  // namespace Platform
