/*
 * Answers taps on one cloth of the strip: an unlocked cloth is sent to the level controller, while
 * a locked one goes through a purchase that must succeed before it unlocks.
 */
#include "levels/level4/table_cloth.h"

#include "levels/level4/level4_controller.h"
#include "shell/kit/unlock_entry.h"
#include "toolkit/common/master.h"

namespace Level4 {

void TableCloth::Describe(Fields& fields) {
  fields.Required("_starNeed", _starNeed);
  fields.Required("_starNeedText", _starNeedText);
}

void TableCloth::Start() {
  _eventTrigger = object().GetOrAddComponent<EventTrigger>();
  ORU::Common::Master::AddEventTriggerListener(_eventTrigger, EventTriggerType::PointerClick, this,
                                               &TableCloth::OnClickChooseTableCloth);
  _starNeedText->SetText(std::to_string(_starNeed));
}

void TableCloth::OnClickChooseTableCloth(const PointerEvent&) {
  if (_isUnlocked) {
    Level4_Controller::Ins->OnClickChooseTableCloth(object());
    return;
  }
  // Spends nothing, and shakes the counter, when the stars do not reach.
  if (!UnlockEntry(kLevelId).Buy(_id, _starNeed)) return;
  // GetAllItemsExist hides the same child for cloths bought earlier, so the two must change
  // together.
  object().Child(1)->Hide();
  _isUnlocked = true;
}

}  // namespace Level4
