/*
 * Parses the key of a map member into a time and the ease that leads to it. A bare number keeps
 * the default ease, and whatever fits neither form is reported at the member.
 */
#include "engine/animation/keyframes.h"

#include <charconv>

namespace Engine {

KeyTiming KeyTiming::FromKeyOf(const DataNode& member) {
  const std::string_view text = member.Key();
  KeyTiming timing;
  const auto [rest, error] = std::from_chars(text.begin(), text.end(), timing.time);
  if (error == std::errc() && rest == text.end()) return timing;

  // The rest can be read here: had the number filled the whole text, the function would have
  // returned above.
  if (error == std::errc() && *rest == ' ') {
    const auto names = EnumNames(Ease{});
    const auto name = std::ranges::find(names, std::string_view(rest + 1, text.end()));
    // The position of the name is used as the enum's value, so EnumNames must list the eases in
    // the order of their values, counted from 0.
    if (name != names.end()) return {timing.time, static_cast<Ease>(name - names.begin())};
  }
  member.Fail("expected a time and perhaps an ease, as in '0.5 OutQuad', found '" + member.Key() +
              "'");
}

}  // namespace Engine
