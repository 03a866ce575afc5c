#pragma once

#include "shell/kit/unlockable_pick.h"

namespace Level1 {

// A button of the skis choice; an advert button's reward starts the run with its skis at once.
class SkisPicking : public UnlockablePick {
 public:
  SkisPicking();

 protected:
  void OnPick() override;
  void OnAdvertUnlocked(bool saved) override;
};

}  // namespace Level1
