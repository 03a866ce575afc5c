/*
 * Makes new objects from a live original or from a blueprint. Original::CopyAsleep chooses between
 * Copier and Build, and Instantiate wakes the result. Copier first creates the whole tree of
 * twins, recording which stands for which, and only then copies the fields, so that references
 * within the original lead to the twins.
 */
#include "engine/data/template.h"

#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/data/blueprint.h"
#include "engine/data/registry.h"

namespace Engine {
namespace {

class Copier {
 public:
  SceneObject& Run(SceneObject& original, Ref<SceneObject> parent) {
    // Fill would otherwise walk children that include the growing copy.
    if (parent && parent->IsInside(original)) {
      throw std::logic_error(original.Path() + " cannot be copied into itself");
    }
    SceneObject& copy = *SceneObject::CreateAsleep(original.Name(), parent, SpaceOf(original));
    try {
      Fill(copy, original);
      // A reference to a child of the original becomes one to the child's twin; one to an object
      // outside the tree is kept.
      for (const auto& [from, to] : _pairs) Fields::Of(*to).CopyFrom(Fields::Of(*from), _copies);
      // Runs once all fields are copied, so that a check can rely on other components.
      for (const auto& [from, to] : _pairs) to->OnFieldsBound();
    } catch (...) {
      World::Discard(copy);
      throw;
    }
    return copy;
  }

 private:
  static SceneObject::Space SpaceOf(const SceneObject& object) {
    return object.HasRect() ? SceneObject::Space::Canvas : SceneObject::Space::World;
  }

  static Component& AddLike(SceneObject& copy, const Component& original) {
    // A new object already has its transform, so the pair uses that one.
    if (&original == &original.transform()) return copy.transform();
    // typeid looks through the reference to the actual derived type.
    auto component = Registry::Get().Make(typeid(original));
    if (!component) throw std::logic_error(TypeName(typeid(original)) + " is not registered");
    return copy.AddComponent(std::move(component));
  }

  void Fill(SceneObject& copy, SceneObject& original) {
    copy.SetActive(original.IsActive());
    copy.SetTag(original.Tag());
    _copies[&original] = &copy;
    for (const auto& component : original.ComponentList()) {
      Component& twin = AddLike(copy, *component);
      twin.SetEnabled(component->IsEnabled());
      _copies[component.get()] = &twin;
      _pairs.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.ChildList()) {
      Fill(*SceneObject::Create(child->Name(), copy, SpaceOf(*child)), *child);
    }
  }

  CopyMap _copies;
  std::vector<std::pair<Component*, Component*>> _pairs;
};

}  // namespace

Template Template::Find(std::string_view name) {
  Template found;
  const std::string asset = Assets::FromResourceName("templates", name);
  // Only the name is noted; the blueprint is loaded at the first Description, so faults in it show
  // up then.
  if (Assets::WasDataRead(asset) || Assets::Find(asset + ".yaml")) found._name = asset;
  return found;
}

Template Template::Parse(const std::string& yaml) {
  Template parsed;
  // Faults are reported in a file called "text", and "./a" means the asset a.
  parsed._blueprint = std::make_shared<Blueprint>(Blueprint::Read(DataNode::Parse(yaml, "text")));
  return parsed;
}

Template Template::FromData(const DataNode& node) {
  if (node.IsNull()) return {};
  Template found = Find(node.AsAssetName());
  if (!found) node.Fail("expected a template, but there is no '" + node.AsAssetName() + "'");
  return found;
}

const Blueprint& Template::Description() const {
  if (!_blueprint && !_name.empty()) _blueprint = Blueprint::Load(_name);
  if (!_blueprint) throw std::logic_error("An empty template was used");
  return *_blueprint;
}

SceneObject& Original::CopyAsleep(Ref<SceneObject> parent) const {
  // One blueprint gives one root, hence [0].
  return _object ? Copier().Run(*_object, parent) : *Build({&_template->Description()}, parent)[0];
}

Ref<SceneObject> Instantiate(Original original, Ref<SceneObject> parent) {
  SceneObject& copy = original.CopyAsleep(parent);
  copy.Wake();
  return copy;
}

Ref<SceneObject> Instantiate(Original original, Ref<SceneObject> parent, Vec3 position,
                             float degrees) {
  SceneObject& copy = original.CopyAsleep(parent);
  // Placed before waking, so that the object wakes at its final position.
  copy.transform().SetPosition(position);
  copy.transform().SetEulerAngles({0, 0, degrees});
  copy.Wake();
  return copy;
}

}  // namespace Engine
