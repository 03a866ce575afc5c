#include "levels/level2/racket_picking.h"

#include "levels/level2/level2_controller.h"
#include "services/analytics/ga_manager_old.h"

namespace Level2 {
namespace {

// The nets' entry in the saved progress.
constexpr UnlockEntry kSavedNets(1);

}  // namespace

RacketPicking::RacketPicking() : UnlockablePick(kSavedNets, Price::Optional) {}

void RacketPicking::OnPick() { Level2_Controller::Ins->OnPickRacket(&object()); }

// Only a locked net shows the advert, so the reward always brings a new net.
void RacketPicking::OnAdvertUnlocked(bool) {
  Level2_Controller::Ins->SetRacketPicked(Id());
  Level2_Controller::Ins->ShowTurtorial();
  GAManagerOld::Instance().TrackInterstitialRewardedAdShown();
}

}  // namespace Level2
