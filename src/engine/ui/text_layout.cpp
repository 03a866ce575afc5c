/*
 * Breaks rich text into lines and gives each letter a pen position. The text is first flattened
 * into coloured letters; LineEnd then finds where each line stops, and LayOutText places its
 * letters, shifts them for the alignment and at last centres the whole block vertically.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/rich_text.h"
#include "engine/render/font.h"

namespace Engine {
namespace {

// As fractions of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;

using Letters = std::vector<TextLayout::Letter>;

// Where the line that starts at `first` ends.
std::size_t LineEnd(const Letters& letters, std::size_t first, int fontSize, float width) {
  std::size_t lastBlank = first;
  float pen = 0;
  for (std::size_t i = first; i < letters.size(); ++i) {
    if (letters[i].code == '\n') return i;
    if (letters[i].code == ' ') lastBlank = i;
    pen += GetGlyph(letters[i].code, fontSize, 0).advance;
    // A word wider than the line is not split: without an earlier blank the line runs on to the
    // next one.
    if (width > 0 && pen > width && lastBlank > first) return lastBlank;
  }
  return letters.size();
}

}  // namespace

TextLayout LayOutText(std::string_view richText, int fontSize, float width, float alignment) {
  Letters all;
  for (TextRun run : ParseRichText(richText)) {
    while (!run.text.empty()) all.push_back({TakeLetter(run.text), {}, run.color});
  }

  TextLayout layout;
  const float lineHeight = kLineHeight * static_cast<float>(fontSize);
  for (std::size_t first = 0; first < all.size();) {
    const std::size_t end = LineEnd(all, first, fontSize, width);
    float pen = 0;
    for (std::size_t i = first; i < end; ++i) {
      all[i].pen = {pen, -layout.size.y};
      pen += GetGlyph(all[i].code, fontSize, 0).advance;
    }
    for (std::size_t i = first; i < end; ++i) {
      layout.letters.emplace_back(all[i]).pen.x -= pen * alignment;
    }
    layout.size = {glm::max(layout.size.x, pen), layout.size.y + lineHeight};
    // Skips the blank or line feed that ended the line. Two line feeds in a row leave an empty
    // line that still takes height.
    first = end + 1;
  }

  // For one line at size 50 this is (60 - 60 - 35) / 2 = -17.5, so capitals 35 high reach from
  // -17.5 to 17.5.
  const float firstBaseline =
      (layout.size.y - lineHeight - kCapitalHeight * static_cast<float>(fontSize)) / 2;
  for (auto& letter : layout.letters) letter.pen.y += firstBaseline;
  return layout;
}

}  // namespace Engine
