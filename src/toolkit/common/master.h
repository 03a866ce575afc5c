#pragma once

#include <algorithm>
#include <string>

#include "engine/data/scenes.h"
#include "engine/prelude.h"
#include "toolkit/common/time_texts.h"

// Small helpers that the whole game shares.
namespace ORU::Common::Master {

// The trigger's first entry of that type, or null.
EventTrigger::Entry* FindEventTriggerEntry(EventTrigger& trigger, EventTriggerType eventType);

// `callback` is a method of `owner` or any function, taking the pointer event or nothing. It leaves
// with its owner, so nothing has to be removed on destruction.
template <class Self, class Listener>
void AddEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType eventType, Self owner,
                             Listener callback) {
  auto* entry = FindEventTriggerEntry(*trigger, eventType);
  if (!entry) entry = &trigger->entries.emplace_back(eventType);
  entry->listeners.Add(owner, std::move(callback));
}

// `callback` is the method that was added.
template <class Method>
void RemoveEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType eventType, Owner owner,
                                Method callback) {
  if (!trigger) return;
  if (auto* entry = FindEventTriggerEntry(*trigger, eventType)) {
    entry->listeners.Remove(owner, callback);
  }
}

void RemoveAllEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType eventType);

// `parent` itself or the first object below it of that name, hidden ones included.
inline Ref<SceneObject> GetChildByName(Ref<SceneObject> parent, std::string_view childName) {
  return parent->FindInside(childName);
}

// In the active scene, hidden ones included.
template <class T>
std::vector<Ref<T>> FindAllObjectsOfType() {
  std::vector<Ref<T>> found;
  for (const auto& root : Scenes::Roots()) {
    std::ranges::copy(root->template GetComponentsInChildren<T>(), std::back_inserter(found));
  }
  return found;
}

// Also true in the development editor on Windows.
bool IsAndroid();
inline bool IsPortrait() { return Screen::Width() < Screen::Height(); }
// Whether a finger or the mouse button is down.
inline bool HasTouchScreen() { return Input::PointerIsHeld(); }

// For an image, a text or a sprite renderer.
inline void ChangeAlpha(Ref<TintedVisual> target, float a) { target->SetAlpha(a); }
// `hexaColor` has no leading '#'.
std::string ColorRichText(std::string_view st, std::string_view hexaColor);

// Among the active canvases on and above the component's object.
Ref<Canvas> GetTopmostCanvas(const Component& component);
Ref<Canvas> GetNearestCanvas(const Component& component);

// Puts the object's canvas in front of the main camera, at that place in the drawing order.
void AttachCanvas(const SceneObject& object, const std::string& layer, int orderInLayer);

// Moves the pivot and leaves the rectangle where it is.
void SetPivot(RectTransform& rectTransform, Vec2 pivot);

}  // namespace ORU::Common::Master
