/*
 * Sorts log lines into faults and the rest, by level first and then against a short list of
 * expected texts.
 */
#include "playtest/log_faults.h"

#include <algorithm>

namespace Playtest {
namespace {

struct ExpectedLine {
  std::string_view text;
  std::string_view reason;
};

// As the terminal shows them.
constexpr ExpectedLine kExpected[] = {
    {"Error: No server is configured",
     "The game ships with no remote configuration server; its download is refused at launch."},
    {"Ads log [kez_ads]: No server is configured",
     "The game ships with no house advert server; each request to it is refused."},
};

}  // namespace

bool IsFault(Engine::Log::Level level, std::string_view line) {
  if (level != Engine::Log::Level::Error && level != Engine::Log::Level::Warning) return false;
  // The list holds lines in their terminal form, so the line is put into that form before
  // comparing. The whole text must match: an expected line with anything added is still a fault.
  const std::string shown = Engine::Log::ForTerminal(line, false);
  return std::ranges::none_of(kExpected,
                              [&](const ExpectedLine& expected) { return shown == expected.text; });
}

}  // namespace Playtest
