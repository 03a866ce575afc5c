/*
 * Ties each cast member's enum value to its name as text.
 */
#pragma once

#include <string_view>
#include <vector>

enum class CharacterNameEnums { TOBRIK, MERIN, JUV, SORLE, DUMKA, ABRA, ZINNA, SKATEBOARD };

struct CharacterNames {
  static constexpr auto TOBRIK = "TOBRIK";
  static constexpr auto MERIN = "MERIN";
  static constexpr auto JUV = "JUV";
  static constexpr auto SORLE = "SORLE";
  static constexpr auto DUMKA = "DUMKA";
  static constexpr auto ABRA = "ABRA";
  static constexpr auto ZINNA = "ZINNA";
  static constexpr auto SKATEBOARD = "SKATEBOARD";
};

/* The argument's value is ignored. The order must follow the enum, because Character::Awake
   indexes the result: SORLE is 3 and stands fourth. */
inline std::vector<std::string_view> EnumNames(CharacterNameEnums) {
  using Names = CharacterNames;
  return {Names::TOBRIK, Names::MERIN, Names::JUV,   Names::SORLE,
          Names::DUMKA,  Names::ABRA,  Names::ZINNA, Names::SKATEBOARD};
}
