#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/data/data_node.h"

namespace Engine {

struct Blueprint;

// A tree of objects in a data file, from which copies are made. The file is read on first use.
class Template {
 public:
  Template() = default;
  // By asset name, or by resource name below templates/. Empty when there is no such file.
  static Template Find(std::string_view name);
  static Template Parse(const std::string& yaml);
  static Template FromData(const DataNode& node);

  explicit operator bool() const { return _blueprint || !_name.empty(); }
  const std::string& Name() const { return _name; }
  // Throws for an empty template.
  const Blueprint& Description() const;

 private:
  std::string _name;
  mutable std::shared_ptr<const Blueprint> _blueprint;
};

// What a copy is made from: a template, or a live object with the present values of its described
// fields. References into the copied tree point into the copy.
class Original {
 public:
  Original(const Template& source) : _template(&source) {}
  Original(SceneObject& object) : _object(&object) {}
  template <class T>
  Original(const Ref<T>& handle) : Original(TransformOf(handle)->object()) {}

  SceneObject& CopyAsleep(Ref<SceneObject> parent) const;

 private:
  const Template* _template = nullptr;
  SceneObject* _object = nullptr;
};

// Makes a copy as the last child of `parent`, with the original's local pose. It wakes in here.
Ref<SceneObject> Instantiate(Original original, Ref<SceneObject> parent = {});
// The same at a place of the world, turned by `degrees` about z.
Ref<SceneObject> Instantiate(Original original, Ref<SceneObject> parent, Vec3 position,
                             float degrees = 0);

}  // namespace Engine
