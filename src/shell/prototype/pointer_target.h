#pragma once

#include "engine/prelude.h"
#include "toolkit/common/master.h"

// An unfinished food mechanic that no level uses; the sample drag_and_cut shows it.
namespace ItemDragDropController {

// What pieces and lines share: an event trigger and a canvas group, added when they are missing.
class PointerTarget : public Component {
 protected:
  template <class Listener>
  void Listen(EventTriggerType type, Listener listener) {
    ORU::Common::Master::AddEventTriggerListener(object().GetOrAddComponent<EventTrigger>(), type,
                                                 this, listener);
  }

  void TakePointer(bool takes) {
    const Ref<CanvasGroup> group = object().GetOrAddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(takes);
    group->SetInteractable(takes);
  }
};

}  // namespace ItemDragDropController
