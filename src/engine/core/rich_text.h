#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

struct TextRun {
  std::string_view text;
  std::optional<Color> color;
};

// Splits text at its `<color=...>` and `</color>` tags, which may nest. Anything else is plain.
std::vector<TextRun> ParseRichText(std::string_view text);

// Takes the first UTF-8 character off `text`, which must not be empty.
char32_t TakeLetter(std::string_view& text);

// The number of letters that `text` shows.
int CountLetters(std::string_view text);

// `count` shown letters of `text` from letter `first` on, with their colours.
std::string SliceLetters(std::string_view text, int first, int count);

}  // namespace Engine
