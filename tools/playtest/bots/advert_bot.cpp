#include "playtest/bots/advert_bot.h"

namespace Playtest {

bool DealWithAdvert(Player& player) { return player.TapOn(SceneObject::Find("CloseButton")); }

}  // namespace Playtest
