#pragma once

#include "playtest/player.h"

namespace Playtest {

// When an advert screen is up, waits on it or taps its close button, and gives true.
bool DealWithAdvert(Player& player);

}  // namespace Playtest
