#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/data/data_node.h"

namespace Engine {

// An object as a data file describes it, with its templates and overrides worked in.
struct Blueprint {
  struct Part {
    std::string type;
    DataNode fields;
  };

  static Blueprint Read(const DataNode& node);
  // The template of that asset name, kept for the run; null when there is no such file.
  static std::shared_ptr<const Blueprint> Load(const std::string& name);

  std::string name;
  std::vector<std::string> earlierNames;
  std::string tag;
  bool active = true;
  SceneObject::Space space = SceneObject::Space::SameAsParent;
  DataNode transform;
  std::vector<Part> components;
  std::vector<Blueprint> children;
};

// Builds objects, still asleep, with all their fields bound. On a fault nothing is left behind.
std::vector<Ref<SceneObject>> Build(const std::vector<const Blueprint*>& roots,
                                    Ref<SceneObject> parent);

}  // namespace Engine
