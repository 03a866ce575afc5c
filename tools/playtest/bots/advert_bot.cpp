/*
 * Walks the scene for a shown badge and works back up from it: the badge's parent is the lock, and
 * the lock's parent is the item to tap. An advert card is then awaited, closed and checked.
 */
#include "playtest/bots/advert_bot.h"

#include "engine/core/world.h"

namespace Playtest {
namespace {

constexpr float kCountdownSeconds = 10;
constexpr float kWatchSeconds = 15;

// The badge that marks a lock which an advert opens.
Ref<SceneObject> ShownAdvertBadge(SceneObject& root) {
  if (!root.IsActiveInHierarchy()) return {};
  if (root.Name() == "AdvertBadge") return root;
  for (const auto& child : root.Children()) {
    if (auto badge = ShownAdvertBadge(*child)) return badge;
  }
  return {};
}

}  // namespace

bool DealWithAdvert(Player& player) { return player.TapOn(SceneObject::Find("CloseButton")); }

bool UnlockByAdvert(Player& player) {
  Ref<SceneObject> badge;
  const auto findBadge = [&] {
    for (const auto& root : World::Get().Roots()) {
      if ((badge = ShownAdvertBadge(*root)) && TouchPoint(badge->Parent()->Parent())) return true;
    }
    return false;
  };
  if (!player.WaitUntil(findBadge)) return false;
  const Ref<SceneObject> lock = badge->Parent();
  player.TapOn(lock->Parent());

  const auto card = [] { return SceneObject::Find("LocalAdCard"); };
  if (!player.WaitUntil([&] { return card() != nullptr; }, kCountdownSeconds)) return false;
  // The button is tapped at every check until the card has gone; looking again straight after the
  // tap ends the wait at once. The result is left to the last line, which also wants the lock
  // hidden.
  player.WaitUntil(
      [&] { return !card() || (player.TapOn(card()->FindInside("CloseButton")), !card()); },
      kWatchSeconds);
  return !card() && !lock->IsActiveInHierarchy();
}

}  // namespace Playtest
