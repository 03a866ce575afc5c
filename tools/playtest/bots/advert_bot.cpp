#include "playtest/bots/advert_bot.h"

namespace Playtest {

// The advert screens name their close button so.
bool DealWithAdvert(Player& player) { return player.TapOn(SceneObject::Find("CloseButton")); }

}  // namespace Playtest
