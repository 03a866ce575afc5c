#include "playtest/bots/advert_bot.h"

namespace Playtest {

// Every advert screen closes through a button of this name.
bool DealWithAdvert(Player& player) {
  const Ref<SceneObject> close = SceneObject::Find("CloseButton");
  if (!close) return false;
  if (!player.TapOn(close)) player.Wait();
  return true;
}

}  // namespace Playtest
