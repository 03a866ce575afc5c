/*
 * Takes components through their life in a run. Enlist queues them, RunStarts starts them, and the
 * update passes call those that are started and running. Destruction is only queued by
 * DestroyLater and carried out in RunDestruction. The queues hold handles, which are tested before
 * use because their target may be gone by then.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"

namespace Engine {

World& World::Get() { return PerRun<World>(); }

void World::Enlist(Component& component) {
  // May queue a component more than once before it starts; RunStarts skips the repeats. The
  // _listed flag keeps _running to one entry for each.
  if (!component._started) _unstarted.emplace_back(component);
  if (!std::exchange(component._listed, true)) _running.emplace_back(component);
}

void World::RunStarts() {
  // Start may enlist more components. They go into the emptied list, not the one being walked, and
  // start in the next round of this same call.
  while (!_unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      if (!component || !component->_running || component->_started) continue;
      // Set before the call, so that enlisting again from within Start does not queue a second
      // start.
      component->_started = true;
      Guarded([&] { component->Start(); }, component.Get());
    }
  }
}

template <class Function>
void World::ForEachStarted(const Function& function) {
  // By index: a notice may enable more components.
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    // Copied out of the list, because a notice that enlists a component can move the vector's
    // storage. Those added during the pass wait for the next one, as the count is already taken.
    Component* component = _running[i].Get();
    if (component && component->_running && component->_started) {
      Guarded([&] { function(*component); }, component);
    }
  }
}

template <class Function>
void World::ForEachRunning(const Function& function) {
  // Collected first, so that a notice may change the tree without upsetting the walk. Components
  // that have not started yet are included.
  std::vector<Component*> components;
  Visit([&](SceneObject& object) {
    for (const auto& component : object._components) {
      if (component->_running) components.push_back(component.get());
    }
  });
  for (Component* component : components) Guarded([&] { function(*component); }, component);
}

void World::RunFixedUpdates() {
  ForEachStarted([](Component& component) { component.FixedUpdate(); });
}

void World::RunUpdates() {
  std::erase_if(_running, [](const Ref<Component>& component) {
    // Clearing the flag lets Enlist add the component again when it resumes.
    if (component && !component->_running) component->_listed = false;
    return !component || !component->_listed;
  });
  ForEachStarted([](Component& component) { component.Update(); });
}

void World::RunLateUpdates() {
  ForEachStarted([](Component& component) { component.LateUpdate(); });
}

void World::NotifyPause(bool paused) {
  ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
  ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void World::RunDestruction() {
  // Notices may queue further destruction, so this repeats until both queues are empty.
  while (!_doomed.empty() || !_doomedComponents.empty()) {
    RunComponentDestruction();
    RunObjectDestruction();
  }
}

// As with objects, all are told before any is freed.
void World::RunComponentDestruction() {
  std::vector<Component*> leaving;
  for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
    // A component queued twice must be removed only once; the second removal would use a freed
    // pointer.
    if (component && std::ranges::find(leaving, component.Get()) == leaving.end()) {
      leaving.push_back(component.Get());
    }
  }
  for (Component* component : leaving) component->TearDown();
  for (Component* component : leaving) component->_object->RemoveComponent(*component);
}

// Everything that goes together is told before any of it is freed, so that the notices still find
// their neighbours.
void World::RunObjectDestruction() {
  const auto doomed = std::exchange(_doomed, {});
  std::vector<Component*> components;
  for (const auto& root : doomed) {
    if (!root) continue;
    root->_asleep = true;
    root->RefreshActivity();
    for (const auto& component : root->GetComponentsInChildren<Component>()) {
      components.push_back(component.Get());
    }
  }
  for (Component* component : components) {
    // When an object and one of its descendants are both queued, their components are collected
    // twice. Clearing the flag tells each at most once, and those that never woke not at all.
    if (std::exchange(component->_awake, false)) {
      Guarded([component] { component->OnDestroy(); }, component);
    }
  }
  for (const auto& root : doomed) {
    // Tested again, since an earlier Discard may have freed this object along with its parent.
    if (root) Discard(*root);
  }
}

}  // namespace Engine
