#pragma once

#include <string_view>
#include <vector>

// The kinds of snowman part; each strip holds one kind, but the first holds body, head and noses.
enum class SnowManPartEnums { HEAD, BODY, NOSE, EYE, MOUTH, HAT, HAND, SHIRTNUT, SCARF };

inline std::vector<std::string_view> EnumNames(SnowManPartEnums) {
  return {"HEAD", "BODY", "NOSE", "EYE", "MOUTH", "HAT", "HAND", "SHIRTNUT", "SCARF"};
}
