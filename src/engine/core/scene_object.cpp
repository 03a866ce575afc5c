/*
 * Builds and rearranges the tree of scene nodes, where a parent owns its children and the world
 * owns the roots. A node is made with its transform, put last among its siblings and then switched
 * on, or left asleep until `Wake`. Its activity in the hierarchy is stored, not computed on
 * demand, so creating, waking, showing, hiding and reparenting all end in `RefreshActivity`. Moves
 * take the node out with `Detach` and must put it back into a list.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/rect_transform.h"
#include "engine/core/world.h"

namespace Engine {

SceneObject::SceneObject(std::string name, SceneObject* parent, Space space)
    : _name(std::move(name)), _parent(parent) {
  // A root that asks for the same space as its parent gets a plain transform.
  if (space == Space::Canvas || (space == Space::SameAsParent && parent && parent->HasRect())) {
    _transform = _rect = AddComponent<RectTransform>().Get();
  } else {
    _transform = AddComponent<Transform>().Get();
  }
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Make(std::string name, SceneObject* parent, Space space) {
  // The constructor is private, which rules out `make_unique`. It also sets the parent, which
  // `Siblings` needs on the next line.
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), parent, space));
  List& siblings = object->Siblings();
  return *siblings.emplace_back(std::move(object));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent, Space space) {
  SceneObject& object = Make(std::move(name), parent.Get(), space);
  object.RefreshActivity();
  return object;
}

Ref<SceneObject> SceneObject::CreateAsleep(std::string name, Ref<SceneObject> parent, Space space) {
  SceneObject& object = Make(std::move(name), parent.Get(), space);
  // With no refresh here the object stays inactive, and so does whatever is added below it, since
  // activity needs an active parent.
  object._asleep = true;
  return object;
}

void SceneObject::Wake() {
  _asleep = false;
  RefreshActivity();
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
  Ref<SceneObject> found;
  World::Get().Visit([&](SceneObject& object) {
    // The walk goes on after a match, so `!found` is what keeps the first one.
    if (!found && object._activeInHierarchy && object._name == name) found = object;
  });
  return found;
}

void SceneObject::Destroy() { World::Get().DestroyLater(*this); }

void SceneObject::KeepAcrossScenes() {
  // Comes before the flag is set, because `SetParent` overwrites `_kept` with what the old parent
  // had.
  if (_parent) SetParent(nullptr);
  _kept = true;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetActive(bool active) {
  // Below an inactive parent this is only remembered; it takes effect once the parent becomes
  // active.
  _active = active;
  RefreshActivity();
}

// The whole tree is switched before any component hears of it, so that each sees a settled state.
// Nothing is deleted before the end of the frame, so the list stays valid.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  // A root counts as having an active parent.
  SpreadActivity(!_parent || _parent->_activeInHierarchy, affected);
  for (Component* component : affected) component->CatchUp();
}

void SceneObject::SpreadActivity(bool parentIsActive, std::vector<Component*>& affected) {
  const bool active = parentIsActive && _active && !_asleep;
  // What lies below depends on this result alone, so when it has not changed the whole subtree can
  // be skipped.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) {
    if (component.get() != _transform) affected.push_back(component.get());
    // Routines stop while the tree is being switched, before any affected component catches up.
    if (!active) component->StopAllRoutines();
  }
  for (const auto& child : _children) child->SpreadActivity(active, affected);
}

RectTransform& SceneObject::rect() const {
  if (!_rect) throw std::logic_error(Path() + " has no rect transform");
  return *_rect;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
  // `IsInside` is true for the object itself, so this also refuses an object as its own parent. A
  // cycle would make the walks up and down the tree endless.
  if (parent && parent->IsInside(*this)) {
    throw std::logic_error(Path() + " cannot be put inside itself");
  }
  // Pose and size are measured under the old parent, before anything moves.
  const Transform::Pose pose = _transform->WorldPose();
  const Vec2 size = _rect ? _rect->Size() : Vec2{};

  auto self = Detach();
  // Both this and `Detach` read the old parent, so they must come before `_parent` changes. An
  // object taken from a kept parent stays kept as a root.
  _kept = IsKeptAcrossScenes();
  _parent = parent.Get();
  Siblings().push_back(std::move(self));
  _transform->Invalidate();
  if (keepWorldPose) {
    // Stretched anchors give another size under another parent. If 100 became 150 with a delta of
    // 0, the new delta is 0 + 100 - 150 = -50, which brings back 100.
    if (_rect) _rect->SetSizeDelta(_rect->SizeDelta() + size - _rect->Size());
    _transform->SetWorldPose(pose);
  }
  RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  }
  return _children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

Ref<SceneObject> SceneObject::FindInside(std::string_view name) {
  if (_name == name) return this;
  for (const auto& child : _children) {
    if (auto found = child->FindInside(name)) return found;
  }
  return nullptr;
}

SceneObject::List& SceneObject::Siblings() const {
  // Follows `_parent`, so changing that field while the object is still in the old list would make
  // it look in the wrong one.
  return _parent ? _parent->_children : World::Get()._roots;
}

int SceneObject::SiblingIndex() const {
  const List& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto self = Detach();
  List& siblings = Siblings();
  // The object is already out, so the index counts among the others: moving A to 2 in A, B, C
  // gives B, C, A. Clamping lets `SetAsLastSibling` pass the full count, which is one too many by
  // now.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

// Hands the caller ownership, and dropping the result destroys the object with all below it.
// `_parent` is left as it was, so `Siblings` still gives the old list.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  List& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise delete the object.
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  // Set before `CatchUp`, so that the component knows its object by then.
  added._object = this;
  added.CatchUp();
  return added;
}

void SceneObject::RemoveComponent(const Component& component) {
  // Erasing the owning pointer destroys the component, so the reference passed in is dead
  // afterwards.
  std::erase_if(_components, [&component](const auto& held) { return held.get() == &component; });
}

}  // namespace Engine
