#include "toolkit/common/master.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/services.h"
#include "engine/io/device.h"

namespace ORU::Common::Master {
namespace {

// The nearest first.
std::vector<Ref<Canvas>> CanvasesAbove(const Component& component) {
  std::vector<Ref<Canvas>> canvases;
  for (Ref<SceneObject> object = component.object(); object; object = object->Parent()) {
    const auto canvas = object->GetComponent<Canvas>();
    if (canvas && object->IsActiveInHierarchy()) canvases.push_back(canvas);
  }
  return canvases;
}

}  // namespace

EventTrigger::Entry* FindEventTriggerEntry(EventTrigger& trigger, EventTriggerType eventType) {
  const auto entry = std::ranges::find(trigger.entries, eventType, &EventTrigger::Entry::type);
  return entry == trigger.entries.end() ? nullptr : &*entry;
}

void RemoveAllEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType eventType) {
  if (!trigger) return;
  std::erase_if(trigger->entries,
                [eventType](const auto& entry) { return entry.type == eventType; });
}

bool IsAndroid() {
  const DeviceInfo& device = Services::Get<Device>().Info();
  return device.platform == RuntimePlatform::Android || device.IsEditor();
}

std::string ColorRichText(std::string_view st, std::string_view hexaColor) {
  return fmt::format("<color=#{}>{}</color>", hexaColor, st);
}

Ref<Canvas> GetTopmostCanvas(const Component& component) {
  const auto canvases = CanvasesAbove(component);
  return canvases.empty() ? nullptr : canvases.back();
}

Ref<Canvas> GetNearestCanvas(const Component& component) {
  const auto canvases = CanvasesAbove(component);
  return canvases.empty() ? nullptr : canvases.front();
}

void AttachCanvas(const SceneObject& object, const std::string& layer, int orderInLayer) {
  const auto canvas = object.GetComponent<Canvas>();
  canvas->SetWorldCamera(Camera::Main());
  canvas->SetSortingLayer(layer);
  canvas->SetSortingOrder(orderInLayer);
}

void SetPivot(RectTransform& rectTransform, Vec2 pivot) {
  const Vec2 shift = (rectTransform.Pivot() - pivot) * rectTransform.Size();
  const Vec3 offset = rectTransform.Rotation() * (Vec3(shift, 0) * rectTransform.LocalScale());
  const Vec3 position = rectTransform.LocalPosition();
  rectTransform.SetPivot(pivot);
  rectTransform.SetLocalPosition(position - offset);
}

}  // namespace ORU::Common::Master
