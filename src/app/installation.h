#pragma once

#include <filesystem>

namespace App {

// Where the files that come with the game are.
struct Installation {
  // Looks beside the running program, as in a build folder, and in ../share, as when installed.
  // Throws, with a sentence for the user, when they are missing.
  static Installation Locate();

  std::filesystem::path assets;
  // What the build makes of the art, and the font.
  std::filesystem::path baked;
};

// The player's folder, by the XDG base directory rules.
std::filesystem::path DefaultDataFolder();

}  // namespace App
