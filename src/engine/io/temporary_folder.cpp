/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "engine/io/temporary_folder.h"

#include <cstdlib>

#include "engine/io/files.h"

namespace Engine {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tobrik-XXXXXX";
  // mkdtemp writes the chosen letters over the X's in `name`.
  if (::mkdtemp(name.data()) == nullptr) throw IoError("Cannot make a folder like " + name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code leftToTheSystem;
  std::filesystem::remove_all(_path, leftToTheSystem);
}

}  // namespace Engine
