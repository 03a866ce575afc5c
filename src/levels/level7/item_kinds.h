#pragma once

#include <string_view>
#include <vector>

namespace Level7 {

enum class ItemColorsEnum { HONG, DO };

// The six kinds of ornament; a box holds one slot of each.
enum class ItemTrongThungDoTypeEnum { CHUONG, BONG, SAO, NON, TAT, NO };

constexpr int kKindCount = 6;

struct ItemColors {
  static constexpr auto HONG = "HONG";
  static constexpr auto DO = "DO";
};

inline std::vector<std::string_view> EnumNames(ItemColorsEnum) {
  return {ItemColors::HONG, ItemColors::DO};
}

// Also the names of the box slots that take each kind.
inline std::vector<std::string_view> EnumNames(ItemTrongThungDoTypeEnum) {
  return {"CHUONG", "BONG", "SAO", "NON", "TAT", "NO"};
}

}  // namespace Level7
