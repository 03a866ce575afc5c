#pragma once

#include "shell/kit/unlockable_pick.h"

namespace Level2 {

// A button of the net picker; its id is the net's id in the net settings. An advert button's
// reward chooses its net and opens the tutorial at once.
class RacketPicking : public UnlockablePick {
 public:
  RacketPicking();

 protected:
  void OnPick() override;
  void OnAdvertUnlocked(bool saved) override;
};

}  // namespace Level2
