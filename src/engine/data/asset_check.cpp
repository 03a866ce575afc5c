#include "engine/data/asset_check.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/scenes.h"
#include "engine/data/template.h"

namespace Engine {
namespace {

void BuildAndDiscard(const std::string& name, bool isScene) {
  if (isScene) {
    for (const auto& root : Scenes::BuildAsleep(name)) World::Discard(*root);
    return;
  }
  const auto canvas = SceneObject::CreateAsleep("Check", nullptr, SceneObject::Space::Canvas);
  Guarded([&] { Instantiate(Template::Find(name), canvas); });
  World::Discard(*canvas);
}

}  // namespace

void CheckAssets() {
  for (const auto& check : Registry::Get().Checks()) Guarded(check);

  std::vector<std::string> others;
  for (const std::string& file : Assets::List(".yaml")) {
    const std::string name = file.substr(0, file.rfind('.'));
    Guarded([&] {
      // Parsed apart from the cache, which tells below what the game itself has read.
      const DataNode data = DataNode::Parse(Assets::ReadBytes(file), file);
      const auto has = [&data](const char* key) { return data.IsMap() && data.Find(key); };
      // A ".part" refers to objects outside itself, so it is built only where it is nested.
      if ((has("objects") || has("name") || has("template")) && !name.ends_with(".part")) {
        BuildAndDiscard(name, has("objects"));
      } else {
        others.push_back(name);
      }
    });
  }
  for (const std::string& name : others) {
    if (!Assets::WasDataRead(name)) Log::Error("{}.yaml: nothing reads this file", name);
  }
}

}  // namespace Engine
