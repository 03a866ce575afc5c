#pragma once

#include <array>

namespace Level2 {

// The skins of the butterflies that fly all level long, in the order they are let out.
struct NormalButterflyNames {
  static constexpr auto BUOM_PURPLE_YELLOW_2 = "Buom_Purple-yellow2";
  static constexpr auto BUOM_PURPLE_3 = "Buom_Purple3";
  static constexpr auto BUOM_PURPLE_WHITE = "Buom_Purple_White";
  static constexpr auto BUOM_RED_BLACK = "Buom_Red-Black";
  static constexpr auto BUOM_RED_BLUE = "Buom_Red-Blue";

  static constexpr std::array All{BUOM_PURPLE_YELLOW_2, BUOM_PURPLE_3, BUOM_PURPLE_WHITE,
                                  BUOM_RED_BLACK, BUOM_RED_BLUE};
};

// The skins that a friend can wish for. The level takes them from `SpecialButterflySO`.
struct SpecialButterflyNames {
  static constexpr auto BUOM_BLUE = "Buom_Blue";
  static constexpr auto BUOM_PURPLE_1 = "Buom_Purple";
  static constexpr auto BUOM_PURPLE_2 = "Buom_Purple2";
  static constexpr auto BUOM_PURPLE_YELLOW_1 = "Buom_Purple-yellow";
  static constexpr auto BUOM_RED = "Buom_Red";

  static constexpr std::array All{BUOM_BLUE, BUOM_PURPLE_1, BUOM_PURPLE_2, BUOM_PURPLE_YELLOW_1,
                                  BUOM_RED};
};

}  // namespace Level2
