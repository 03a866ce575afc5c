#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace Engine {

class Fields;
class Visual;

// A piece of behaviour on a scene object.
class Component : public Object {
 public:
  // Names the fields that data files set and that a copy takes over.
  virtual void Describe(Fields&) {}
  // Called when the fields of a whole scene or copy are bound, before anything in it wakes, even
  // on a hidden object. An exception thrown here is a data error.
  virtual void OnFieldsBound() {}
  // Spares the renderer a cast for each component in each frame.
  virtual Visual* AsVisual() { return nullptr; }

  SceneObject& object() const { return *_object; }
  Transform& transform() const { return _object->transform(); }
  RectTransform& rect() const { return _object->rect(); }

  template <class T>
  Ref<T> GetComponent() const {
    return _object->GetComponent<T>();
  }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }

  // The component goes at the end of the frame, as an object does, and its object stays. Until
  // then it is still there; once gone, handles to it read as absent. A transform goes only with
  // its object.
  void Destroy();

  // Runs the routine's first step at once. It ends when this object is hidden or destroyed; on a
  // hidden object nothing is started.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Once, when the object is first active in the hierarchy; parents first.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After routines and tweens.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // For single-instance classes whose first instance stays: takes the slot if it is free, and
  // otherwise destroys this object and gives false.
  template <class Self>
  bool TakeSlot(Ref<Self>& slot) {
    if (slot && slot.Get() != this) {
      _object->Destroy();
      return false;
    }
    slot = static_cast<Self*>(this);
    return true;
  }

 private:
  friend class SceneObject;
  friend class World;

  // Sends the notices that are owed after the object or the component was switched.
  void CatchUp();
  // What an object's destruction tells each of its components, for this one alone.
  void TearDown();

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _listed = false;
  bool _hostsRoutines = false;
};

}  // namespace Engine
