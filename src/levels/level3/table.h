#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace Level3 {

class TableSlot;

// The grill. A raw food dropped on it becomes a dish on the slot of the customer who ordered it.
class Table : public Component, public DropHandler {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::vector<int> listItemNeed) { _listItemNeed = std::move(listItemNeed); }
  void OnDrop(const PointerEvent& event) override;
  void ResetTableSlots();

 private:
  std::vector<int> _listItemNeed;
  std::vector<Ref<TableSlot>> _tableSlots;
};

}  // namespace Level3
