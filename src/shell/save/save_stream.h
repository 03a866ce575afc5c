#pragma once

#include <optional>
#include <string>
#include <string_view>

// The save file's envelope: an MS-NRBF stream of one LocalData object that holds one string.
namespace SaveStream {

std::string Wrap(std::string_view text);

// The string inside, or nothing when the bytes are any other stream. What follows the stream's end
// is ignored.
std::optional<std::string> Unwrap(std::string_view bytes);

}  // namespace SaveStream
