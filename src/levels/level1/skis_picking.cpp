/*
 * Reports a picked button to the level controller, and lets a saved advert unlock skip the accept
 * button.
 */
#include "levels/level1/skis_picking.h"

#include "levels/level1/level1_controller.h"
#include "services/analytics/ga_manager_old.h"

namespace Level1 {
namespace {

// The skis' entry in the saved progress.
constexpr UnlockEntry kSavedSkis(0);

}  // namespace

SkisPicking::SkisPicking() : UnlockablePick(kSavedSkis, Price::Required) {}

void SkisPicking::OnPick() { Level1_Controller::Ins->OnPickRacket(&object()); }

void SkisPicking::OnAdvertUnlocked(bool saved) {
  if (!saved) return;
  // The choice comes first, because ShowGameplayPanel shows the skis chosen at that moment.
  Level1_Controller::Ins->SetRacketPicked(Id());
  Level1_Controller::Ins->ShowGameplayPanel();
  GAManagerOld::Instance().TrackInterstitialRewardedAdShown();
}

}  // namespace Level1
