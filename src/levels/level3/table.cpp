/*
 * Turns a dropped raw food into a dish on the grill. OnDrop ignores a food that nobody ordered or
 * whose slot is taken; otherwise it shows the slot's dish with the food's sprite, marks the slot
 * and has the controller check whether all is ready.
 */
#include "levels/level3/table.h"

#include <algorithm>

#include "levels/level3/food.h"
#include "levels/level3/item.h"
#include "levels/level3/level3_controller.h"
#include "levels/level3/table_slot.h"

namespace Level3 {

void Table::Describe(Fields& fields) { fields.Required("_tableSlots", _tableSlots); }

void Table::OnDrop(const PointerEvent& event) {
  if (!event.pointerDrag) return;
  const Ref<Food> food = event.pointerDrag->GetComponent<Food>();
  if (!food || food->ItemType() != Level3_Controller::kFoodState) return;
  const auto need = std::ranges::find(_listItemNeed, food->Id());
  if (need == _listItemNeed.end()) return;
  // The place in the order list is the slot index: with needs {1, 4, 0}, food 4 goes to slot 1.
  TableSlot& slot = *_tableSlots.at(need - _listItemNeed.begin());
  if (slot.IsInPos()) return;

  SceneObject& dishObject = *slot.object().Child(0);
  dishObject.Show();
  Item& dish = *dishObject.GetComponent<Item>();
  dish.Init();
  dish.Setup(food->GetImage()->GetSprite());
  slot.SetIsInPos(true);
  if (Level3_Controller::Ins->State() < 1) food->object().Hide();
  Level3_Controller::Ins->CheckAllFoodIsReadyForSource();
}

void Table::ResetTableSlots() {
  for (const auto& slot : _tableSlots) slot->SetIsInPos(false);
}

}  // namespace Level3
