#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/data/data_node.h"

namespace Engine {

// Turns the paths that a data file gives into objects of the tree that is being built.
//
// "." is the object itself and ".." its parent. A path that starts with a name starts at the
// nearest object of that name: the search widens from the object to its parent and so on, and
// takes the shallowest match. Each further step of a path is a child.
class Binding {
 public:
  struct Tree {
    std::vector<SceneObject*> roots;
    // A template's root keeps answering to the template's name for it when it is renamed.
    std::unordered_multimap<const SceneObject*, std::string> otherNames;
  };

  // For data outside any scene, where a path is an error.
  Binding() = default;
  Binding(const Tree& tree, SceneObject& object) : _tree(&tree), _object(&object) {}

  SceneObject& Resolve(const DataNode& path) const;

  template <class T>
  Ref<T> ResolveAs(const DataNode& path) const {
    SceneObject& object = Resolve(path);
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      if (Ref<T> component = object.GetComponent<T>()) return component;
      FailLacking(path, object, typeid(T));
    }
  }

 private:
  [[noreturn]] static void FailLacking(const DataNode& path, const SceneObject& object,
                                       const std::type_info& type);
  bool IsCalled(const SceneObject& object, std::string_view name) const;
  SceneObject* Nearest(std::string_view name, const DataNode& path) const;
  SceneObject* Shallowest(std::vector<SceneObject*> level, std::string_view name,
                          const DataNode& path) const;
  SceneObject* ParentInTree(const SceneObject& object) const;

  const Tree* _tree = nullptr;
  SceneObject* _object = nullptr;
};

// From the objects and components of a tree to those of its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

}  // namespace Engine
