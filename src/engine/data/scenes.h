#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene_object.h"

namespace Engine {

struct SceneLoad {
  // 0.9 once the data is read and the scene only has to be put in place.
  float progress = 0;
  // Also after a failure, which is logged and leaves the old scene as it was.
  bool isDone = false;
};

// Scenes by name: "Intro" is scenes/intro.yaml, and a name with a slash is an asset's name.
// A load destroys the old scene and wakes the new one before it reports that it is done.
class Scenes {
 public:
  static inline StaticEvent<const std::string&> onLoaded;

  // The scene changes as the next frame begins.
  static void Load(std::string name);
  // Takes a few frames.
  static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

  static const std::string& ActiveName();
  // The roots of the active scene; objects kept across scenes are not among them.
  static std::vector<Ref<SceneObject>> Roots();

  // The scene's roots, bound but not woken. Throws on bad data.
  static std::vector<Ref<SceneObject>> BuildAsleep(const std::string& name);

 private:
  friend class Runtime;
  static void AdvanceLoads();
};

}  // namespace Engine
