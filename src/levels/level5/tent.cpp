/*
 * Passes a drop, along with the tent it landed on, to Level5_Controller, which seats the friend or
 * refuses it.
 */
#include "levels/level5/tent.h"

#include "levels/level5/level5_controller.h"

namespace Level5 {

void Tent::Describe(Fields& fields) {
  fields.Optional("_id", _id);
  fields.Optional("_skinId", _skinId);
  fields.Optional("_maxCharacter", _maxCharacter);
}

void Tent::OnDrop(const PointerEvent& eventData) {
  Level5_Controller::Ins->OnDropCharacter(eventData, &object());
}

}  // namespace Level5
