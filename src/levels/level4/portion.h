#pragma once

#include "levels/level4/level4_controller.h"
#include "shell/kit/item_drag.h"

namespace Level4 {

// A portion of food that the child drags to a friend. It tells the level controller when it is
// picked up and when it comes back, so that the friends open their mouths and close them again.
template <class RoundController>
class Portion : public ItemDrag {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    ItemDrag::OnBeginDrag(event);
    if (!IsServing()) return;
    RoundController::Ins->StopShowTurtorial();
    Level4_Controller::Ins->OnBeginDragFood(object());
  }

  void OnEndDrag(const PointerEvent& event) override {
    ItemDrag::OnEndDrag(event);
    if (IsServing()) Level4_Controller::Ins->OnEndDragFood(object());
  }

  // Its index in the round's list.
  int Id = 0;

 protected:
  // A cup waiting for milk is not served yet.
  bool IsServing() const { return !IsInPos() && !AllowDropBeforeFilled(); }
};

}  // namespace Level4
