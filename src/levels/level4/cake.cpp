/*
 * Opens the cake round with draggable cakes and finds the hint by matching each hungry friend's
 * name to a free cake.
 */
#include "levels/level4/cake.h"

#include "shell/kit/item_types.h"

namespace Level4::Cake {

void FoodController::Start() {
  ResetHint();
  InitPortions(ItemTypes::CAKE, true, false);
  StartShowTurtorial();
}

std::optional<FoodRound::Hint> FoodController::FindHint() const {
  std::optional<Hint> hint;
  for (const Ref<Character>& friendToFeed : _characters) {
    if (friendToFeed->hasEatten) continue;
    for (const Ref<Cake>& cake : _portions) {
      if (IsFree(cake) && cake->CharacterName() == friendToFeed->CharacterName()) {
        hint = Hint{PositionOf(cake), PositionOf(friendToFeed)};
        // This leaves only the inner loop, so a later friend overwrites the hint.
        break;
      }
    }
  }
  return hint;
}

}  // namespace Level4::Cake
