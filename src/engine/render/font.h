#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace Engine {

// Port: turns letters of the game's typeface into white pictures. A service.
class Typeface {
 public:
  struct Letter {
    Bitmap bitmap;
    // From the pen's place on the baseline to the bitmap's top left corner, y up.
    Vec2 offset;
    float advance = 0;
  };

  virtual ~Typeface() = default;
  // With `outline` the letter is thickened by that many pixels all round.
  virtual Letter Render(char32_t letter, int size, int outline) = 0;
};

struct Glyph {
  // Empty for a blank.
  Sprite sprite;
  // About the pen's place on the baseline.
  Rect bounds;
  float advance = 0;
};

// Renders a letter the first time it is asked for, into pages that last for the run.
const Glyph& GetGlyph(char32_t letter, int size, int outline);

}  // namespace Engine
