#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

struct TextLayout {
  struct Letter {
    char32_t code;
    // The pen's place on the baseline, from the point that the text is aligned to.
    Vec2 pen;
    std::optional<Color> color;
  };

  std::vector<Letter> letters;
  Vec2 size;
};

// Breaks lines at line feeds and, for a `width` above 0, between words. The lines are centred
// vertically; `alignment` is 0 for left, 0.5 for centred and 1 for right.
TextLayout LayOutText(std::string_view richText, int fontSize, float width, float alignment);

}  // namespace Engine
