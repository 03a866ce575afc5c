/*
 * Builds objects from blueprints in two stages. Fill creates the whole tree and queues each
 * component with its fields; Bind then reads the queued fields, so a path can lead to an object
 * created later. The queue holds pointers into the blueprints, which must stay in place until Run
 * ends.
 */
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/blueprint.h"
#include "engine/data/registry.h"

namespace Engine {
namespace {

class Builder {
 public:
  std::vector<Ref<SceneObject>> Run(const std::vector<const Blueprint*>& roots,
                                    Ref<SceneObject> parent) {
    try {
      for (const Blueprint* root : roots) {
        // Listed before it is filled, so that a fault in Fill discards the unfinished root too.
        _tree.roots.push_back(SceneObject::CreateAsleep(root->name, parent, root->space).Get());
        Fill(*_tree.roots.back(), *root);
      }
      Bind();
    } catch (...) {
      for (SceneObject* root : _tree.roots) World::Discard(*root);
      throw;
    }
    return {_tree.roots.begin(), _tree.roots.end()};
  }

 private:
  struct Unbound {
    Component* component;
    const DataNode* fields;
  };

  void Fill(SceneObject& object, const Blueprint& blueprint) {
    object.SetActive(blueprint.active);
    object.SetTag(blueprint.tag);
    for (const std::string& name : blueprint.earlierNames) _tree.otherNames.emplace(&object, name);

    // The transform comes with the object, so it is queued but not made by the registry.
    _unbound.push_back({&object.transform(), &blueprint.transform});
    for (const auto& [type, fields] : blueprint.components) {
      auto component = Registry::Get().Make(type);
      if (!component) fields.Fail("expected a registered component type, found '" + type + "'");
      _unbound.push_back({&object.AddComponent(std::move(component)), &fields});
    }
    for (const Blueprint& child : blueprint.children) {
      Fill(*SceneObject::Create(child.name, object, child.space), child);
    }
  }

  void Bind() {
    for (const Unbound& each : _unbound) {
      Fields::Of(*each.component).Read(*each.fields, Binding(_tree, each.component->object()));
    }
    // A second loop, so that each check runs with the fields of all components read.
    for (const Unbound& each : _unbound) {
      RunOnFieldsBound([&each] { each.component->OnFieldsBound(); }, *each.fields);
    }
  }

  Binding::Tree _tree;
  std::vector<Unbound> _unbound;
};

}  // namespace

std::vector<Ref<SceneObject>> Build(const std::vector<const Blueprint*>& roots,
                                    Ref<SceneObject> parent) {
  return Builder().Run(roots, parent);
}

}  // namespace Engine
