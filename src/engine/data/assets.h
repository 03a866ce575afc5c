#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/data/data_node.h"

// The read-only files that come with the game, by their path below the assets folder.
namespace Engine::Assets {

// The folders to look in; the first that has a file wins.
void SetFolders(std::vector<std::string> folders);

// The full path of a file.
std::optional<std::string> Find(std::string_view file);
// Throws when there is no such file.
std::string ReadBytes(std::string_view file);
// Every file with that ending, sorted.
std::vector<std::string> List(std::string_view extension);

// The asset behind a resource name. "Data manager" in "settings" is "settings/data_manager"; a name
// with a slash is an asset's name already.
std::string FromResourceName(std::string_view folder, std::string_view name);

// The parsed file `name`.yaml, kept for the run; null when there is none.
const DataNode* FindData(const std::string& name);
bool WasDataRead(const std::string& name);

// The T of that name, made by `load` once in a run. A null result is not kept.
template <class T, class Load>
std::shared_ptr<T> Cached(const std::string& name, const Load& load) {
  auto& cache = PerRun<std::map<std::string, std::shared_ptr<T>>>();
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  std::shared_ptr<T> asset = load();
  if (asset) cache[name] = asset;
  return asset;
}

}  // namespace Engine::Assets
