#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Engine {

// Owns the scene objects of a run and sends their components the per-frame notices.
class World {
 public:
  static World& Get();

  const SceneObject::List& Roots() const { return _roots; }

  template <class Function>
  void Visit(const Function& function) const {
    for (const auto& root : _roots) root->Visit(function);
  }

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void NotifyPause(bool paused);
  void NotifyQuit();

  void DestroyLater(SceneObject& object) { _doomed.emplace_back(object); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  void RunDestruction();
  // Frees a tree in which nothing has woken.
  static void Discard(SceneObject& object) { object.Detach(); }

 private:
  friend class Component;
  friend class SceneObject;

  void Enlist(Component& component);
  template <class Function>
  void ForEachStarted(const Function& function);
  template <class Function>
  void ForEachRunning(const Function& function);
  void RunComponentDestruction();
  void RunObjectDestruction();

  SceneObject::List _roots;
  std::vector<Ref<Component>> _running;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<SceneObject>> _doomed;
  std::vector<Ref<Component>> _doomedComponents;
};

// Every T that is active in the hierarchy, in scene order. A walk of the whole scene: for tools
// and rare look-ups.
template <class T>
std::vector<Ref<T>> FindActiveComponents() {
  std::vector<Ref<T>> found;
  World::Get().Visit([&found](SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    if (auto* match = object.FindComponent<T>()) found.emplace_back(match);
  });
  return found;
}

template <class T>
Ref<T> FindActiveComponent() {
  const auto found = FindActiveComponents<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
