#pragma once

#include "engine/prelude.h"

class AdsController {
 public:
  // Offers a rewarded advert. `callback` runs only when the reward has been earned, possibly after
  // the scene has gone: wrap it in `WhileAlive`.
  static void CallInterRewardAds(Callback callback);
};
