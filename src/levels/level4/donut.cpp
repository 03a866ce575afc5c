/*
 * Opens the donut round: hides the hand, readies the draggable donuts, then starts the hints.
 */
#include "levels/level4/donut.h"

#include "shell/kit/item_types.h"

namespace Level4::Donut {

void FoodController::Start() {
  ResetHint();
  InitPortions(ItemTypes::DONUT, true, false);
  StartShowTurtorial();
}

}  // namespace Level4::Donut
