/*
 * Switches a canvas wood between catching pointer events and letting them pass, and keeps its
 * pointer listener only from Start to OnDestroy.
 */
#include "levels/level6/wood.h"

#include "toolkit/common/master.h"

namespace Level6 {

void Wood::Start() {
  _defaultPos = transform().Position();
  ORU::Common::Master::AddEventTriggerListener(
      GetComponent<EventTrigger>(), EventTriggerType::PointerEnter, this, &Wood::OnPointerEnter);
}

void Wood::OnDestroy() {
  ORU::Common::Master::RemoveEventTriggerListener(
      GetComponent<EventTrigger>(), EventTriggerType::PointerEnter, this, &Wood::OnPointerEnter);
}

// Needs a CanvasGroup on the same object.
void Wood::AllowSlash(bool state) {
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  group->SetBlocksRaycasts(state);
  group->SetInteractable(state);
}

}  // namespace Level6
