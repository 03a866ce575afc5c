/*
 * Judges addresses by their text alone.
 */
#include "engine/io/web_address.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

constexpr std::string_view kAfterScheme = "://";

bool StartsWithAnyCase(std::string_view text, std::string_view lowerCasePrefix) {
  // The comparison includes the lengths, so a text shorter than the prefix never matches.
  return std::ranges::equal(text.substr(0, lowerCasePrefix.size()), lowerCasePrefix,
                            [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

bool HasHost(std::string_view address) {
  const auto schemeEnd = address.find(kAfterScheme);
  if (schemeEnd == std::string_view::npos || address.find_first_of("/?#") < schemeEnd) return false;
  const std::string_view rest = address.substr(schemeEnd + kAfterScheme.size());
  return !rest.empty() && rest.find_first_of("/?#:\\") != 0;
}

bool IsWebAddress(std::string_view address) {
  const auto isUnsafe = [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; };
  return (StartsWithAnyCase(address, "http://") || StartsWithAnyCase(address, "https://")) &&
         HasHost(address) && std::ranges::none_of(address, isUnsafe);
}

}  // namespace Engine
