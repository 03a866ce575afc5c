#include "playtest/bots/advert_bot.h"

namespace Playtest {

// Every advert screen and popup closes with the adverts' close button template.
bool DealWithAdvert(Player& player) { return player.TapOn(SceneObject::Find("CloseButton")); }

}  // namespace Playtest
