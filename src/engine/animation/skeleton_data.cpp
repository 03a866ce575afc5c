/*
 * Finds skeleton files among the assets by their ending and hands out each one's data through a
 * cache keyed by the bare name.
 */
#include "engine/animation/skeleton_data.h"

#include <fmt/core.h>

#include "engine/data/assets.h"

namespace Engine {
namespace {

// `FindData` is given the name without .yaml, `Find` the whole file name.
constexpr std::string_view kSuffix = ".skeleton";
constexpr std::string_view kFileEnding = ".skeleton.yaml";

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  return Assets::Cached<const SkeletonData>(name, [&name] {
    const DataNode* file = Assets::FindData(name + std::string(kSuffix));
    if (!file) throw DataError("There is no skeleton '" + name + "'");
    return std::make_shared<const SkeletonData>(Read(name, *file));
  });
}

bool SkeletonData::Exists(const std::string& name) {
  return Assets::Find(name + std::string(kFileEnding)).has_value();
}

std::vector<std::string> SkeletonData::List() {
  std::vector<std::string> names;
  for (const std::string& file : Assets::List(".yaml")) {
    // "hero.skeleton.yaml" gives "hero"; searching from the back cuts at the ending even if the
    // same text occurs earlier.
    if (file.ends_with(kFileEnding)) names.push_back(file.substr(0, file.rfind(kFileEnding)));
  }
  return names;
}

std::string SkeletonData::Lacks(std::string_view kind, std::string_view wanted) const {
  return fmt::format("the skeleton {} has no {} '{}'", name, kind, wanted);
}

}  // namespace Engine
