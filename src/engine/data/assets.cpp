/*
 * Finds the game's files in an ordered list of folders and keeps parsed YAML for the run.
 * ReadBytes and FindData both go through Find, so a file in an earlier folder hides its namesake
 * in a later one. The folders have to be set before the first look-up, and setting them again
 * leaves data that is already parsed in place.
 */
#include "engine/data/assets.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

struct Library {
  std::vector<std::string> folders;
  std::map<std::string, DataNode> data;
};

}  // namespace

void SetFolders(std::vector<std::string> folders) {
  PerRun<Library>().folders = std::move(folders);
}

std::optional<std::string> Find(std::string_view file) {
  for (const std::string& folder : PerRun<Library>().folders) {
    const fs::path path = fs::path(folder) / file;
    // With an error code, a path that cannot be examined counts as absent and the search goes on.
    if (std::error_code error; fs::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

std::string ReadBytes(std::string_view file) {
  if (const auto path = Find(file)) {
    std::string bytes(fs::file_size(*path), '\0');
    // A short read fails the stream and ends in the throw below; an empty file gives an empty
    // string.
    if (std::ifstream(*path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  }
  throw std::runtime_error("The asset " + std::string(file) + " cannot be read");
}

std::vector<std::string> List(std::string_view extension) {
  // The set sorts the paths and merges those found in several folders.
  std::set<std::string> files;
  for (const std::string& folder : PerRun<Library>().folders) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != extension) continue;
      files.insert(entry.path().lexically_relative(folder));
    }
  }
  return {files.begin(), files.end()};
}

std::string FromResourceName(std::string_view folder, std::string_view name) {
  if (name.find('/') != name.npos) return std::string(name);
  std::string asset = std::string(folder) + '/';
  // Unsigned, because tolower is undefined for negative values.
  for (const unsigned char letter : name) {
    asset += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  }
  return asset;
}

const DataNode* FindData(const std::string& name) {
  auto& data = PerRun<Library>().data;
  if (!data.contains(name)) {
    const std::string file = name + ".yaml";
    if (!Find(file)) return nullptr;
    data.emplace(name, DataNode::Parse(ReadBytes(file), file));
  }
  // Map entries stay put when others are added, so the pointer outlasts later calls. A missing
  // file is not remembered and is looked for again each time.
  return &data.at(name);
}

bool WasDataRead(const std::string& name) { return PerRun<Library>().data.contains(name); }

}  // namespace Engine::Assets
