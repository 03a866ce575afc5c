#pragma once

#include "playtest/player.h"

namespace Playtest {

// When an advert screen is up, waits on it or taps its close button, and gives true.
bool DealWithAdvert(Player& player);

// Taps the first item on screen that an advert unlocks, watches the advert to its end and closes
// it. Gives whether the item's lock has gone.
bool UnlockByAdvert(Player& player);

}  // namespace Playtest
