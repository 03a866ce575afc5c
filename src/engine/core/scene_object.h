#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Component;
class RectTransform;
class Transform;

// A node of the scene: a name, a transform, components and children.
class SceneObject final : public Object {
 public:
  enum class Space { SameAsParent, World, Canvas };
  using List = std::vector<std::unique_ptr<SceneObject>>;

  // An object in canvas space has a rect transform.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {},
                                 Space space = Space::SameAsParent);
  // As `Create`, but nothing on or below the object wakes before `Wake`.
  static Ref<SceneObject> CreateAsleep(std::string name, Ref<SceneObject> parent, Space space);
  void Wake();

  // The first object of that name that is active in the hierarchy.
  static Ref<SceneObject> Find(std::string_view name);

  ~SceneObject() override;

  // The object goes, with everything below it, at the end of the frame.
  void Destroy();
  // Makes this a root that scene loads leave alone.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return _parent ? _parent->IsKeptAcrossScenes() : _kept; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, for messages.
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  Transform& transform() const { return *_transform; }
  bool HasRect() const { return _rect != nullptr; }
  // Throws for an object in world space.
  RectTransform& rect() const;

  Ref<SceneObject> Parent() const { return _parent; }
  // Makes this the last child of `parent`, or a root.
  void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
  // True for `ancestor` itself, too.
  bool IsInside(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Throws when there is no such child.
  Ref<SceneObject> Child(int index) const;
  std::vector<Ref<SceneObject>> Children() const;
  // This object or the first below it of that name, depth first, hidden ones included.
  Ref<SceneObject> FindInside(std::string_view name);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&AddComponent(std::make_unique<T>()));
  }

  // The first component that is a T; T may be an interface.
  template <class T>
  T* FindComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetComponent() const {
    return FindComponent<T>();
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> present = GetComponent<T>();
    return present ? present : AddComponent<T>();
  }
  // On this object or the nearest above it.
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (auto* match = FindComponent<T>()) return match;
    return _parent ? _parent->GetComponentInParent<T>() : nullptr;
  }

  // On this object and all below it, depth first, hidden ones included.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() {
    std::vector<Ref<T>> found;
    Visit([&found](SceneObject& object) {
      for (const auto& component : object._components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
      }
    });
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren() {
    const auto found = GetComponentsInChildren<T>();
    return found.empty() ? nullptr : found.front();
  }

  // These three give the tree itself, for walks that run no game code and so cannot change it.
  const List& ChildList() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& ComponentList() const { return _components; }
  template <class Function>
  void Visit(const Function& function) {
    function(*this);
    for (const auto& child : _children) child->Visit(function);
  }

 private:
  friend class Transform;
  friend class World;

  SceneObject(std::string name, SceneObject* parent, Space space);
  static SceneObject& Make(std::string name, SceneObject* parent, Space space);

  List& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  void RemoveComponent(const Component& component);
  void RefreshActivity();
  void SpreadActivity(bool parentIsActive, std::vector<Component*>& affected);

  std::string _name;
  std::string _tag;
  SceneObject* _parent;
  List _children;
  std::vector<std::unique_ptr<Component>> _components;
  Transform* _transform = nullptr;
  RectTransform* _rect = nullptr;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _asleep = false;
  bool _kept = false;
};

}  // namespace Engine
