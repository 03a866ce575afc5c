/*
 * Finds the folders that the game reads from and the one it writes to. Both functions try a short
 * list of places in order and throw when none fits.
 */
#include "app/installation.h"

#include <cstdlib>
#include <stdexcept>

namespace App {

namespace fs = std::filesystem;

Installation Installation::Locate() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  // For a program in /opt/game/bin this tries /opt/game/bin/share/tobrik, then
  // /opt/game/share/tobrik. Both folders must exist under the same prefix, so two installations
  // are never mixed.
  for (const fs::path& prefix : {programFolder, programFolder.parent_path()}) {
    const Installation found{prefix / "share/tobrik/assets", prefix / "share/tobrik/baked"};
    if (fs::is_directory(found.assets) && fs::is_directory(found.baked)) return found;
  }
  throw std::runtime_error("The game's assets were not found in share/tobrik near " +
                           programFolder.string() + ".");
}

fs::path DefaultDataFolder() {
  // A relative XDG_DATA_HOME is passed over, as the XDG rules demand, and HOME is tried next.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return fs::path(data) / "tobrik";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local/share/tobrik";
  }
  throw std::runtime_error("There is no home folder to keep progress in; use --data-dir.");
}

}  // namespace App
