/*
 * Cuts tagged text into runs of one colour and counts or slices the letters that show.
 * `ParseRichText` finds the tags, and the other functions walk its runs with `TakeLetter`, so tags
 * never count as letters. The runs are views into the given text, which must outlive them.
 */
#include "engine/core/rich_text.h"

#include <fmt/core.h>

#include <bit>

namespace Engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr char32_t kReplacement = 0xfffd;

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> open;
  std::size_t start = 0;
  // Ends the current run before a tag and starts the next one behind it. Tags side by side leave
  // nothing between them and so make no run.
  const auto endRun = [&](std::size_t end, std::size_t tagLength) {
    if (end > start) {
      runs.push_back({text.substr(start, end - start)});
      if (!open.empty()) runs.back().color = open.back();
    }
    start = end + tagLength;
  };

  for (auto at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    const std::string_view rest = text.substr(at);
    // A closing tag with no colour open stays in the text as plain letters.
    if (rest.starts_with(kClose) && !open.empty()) {
      endRun(at, kClose.size());
      // Popped only after the run has ended, because that run still takes the colour being closed.
      open.pop_back();
    } else if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      // With no '>' left, no later tag can be complete either, and the rest is plain text.
      if (end == rest.npos) break;
      if (const auto color = Color::Parse(rest.substr(kOpen.size(), end - kOpen.size()))) {
        endRun(at, end + 1);
        open.push_back(*color);
      }
    }
  }
  endRun(text.size(), 0);
  return runs;
}

char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The leading ones of the first byte give the length: none for ASCII, two to four for longer
  // characters. A single one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the payload bits of the first byte. For C3 A9 that is 3, and 3 << 6 | 0x29 gives 0xE9.
  char32_t letter = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in the text, so it is read as the start of the next
    // letter.
    if (text.empty() || (text[0] & 0xc0) != 0x80) return kReplacement;
    letter = letter << 6 | (text[0] & 0x3f);
    text.remove_prefix(1);
  }
  return letter;
}

int CountLetters(std::string_view text) {
  int count = 0;
  for (TextRun run : ParseRichText(text)) {
    for (; !run.text.empty(); ++count) TakeLetter(run.text);
  }
  return count;
}

std::string SliceLetters(std::string_view text, int first, int count) {
  std::string slice;
  for (TextRun run : ParseRichText(text)) {
    // `first` and `count` carry on from run to run. In "a" followed by a coloured "bcd", first 2
    // and count 1 skip "a" and "b" and keep "c".
    for (; first > 0 && !run.text.empty(); --first) TakeLetter(run.text);
    std::string_view rest = run.text;
    for (; count > 0 && !rest.empty(); --count) TakeLetter(rest);
    // `rest` is what lies behind the wanted letters, so cutting its length off the end leaves just
    // those.
    run.text.remove_suffix(rest.size());
    if (run.text.empty()) continue;
    if (const auto& color = run.color) {
      // Each run gets its own pair of tags, so nested colours come out side by side.
      slice += fmt::format("<color=#{:02x}{:02x}{:02x}{:02x}>{}</color>", ToByte(color->r),
                           ToByte(color->g), ToByte(color->b), ToByte(color->a), run.text);
    } else {
      slice += run.text;
    }
  }
  return slice;
}

}  // namespace Engine
