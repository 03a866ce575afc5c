#include "levels/level1/skis_picking.h"

#include <string>

#include "levels/level1/level1_controller.h"
#include "services/analytics/ga_manager_old.h"
#include "shell/kit/unlock_entry.h"
#include "shell/online/ads_controller.h"
#include "toolkit/common/master.h"

namespace Level1 {
namespace {

// The skis' entry in the saved progress.
constexpr UnlockEntry kSavedSkis(0);

}  // namespace

void SkisPicking::Describe(Fields& fields) {
  fields.Required("_starNeed", _starNeed);
  fields.Required("_id", _id);
  fields.Required("_starNeedText", _starNeedText);
  fields.Optional("_isUnlockedByAd", _isUnlockedByAd);
}

void SkisPicking::Init() {
  _eventTrigger = GetComponent<EventTrigger>();
  ORU::Common::Master::AddEventTriggerListener(_eventTrigger, EventTriggerType::PointerClick, this,
                                               &SkisPicking::OnClickPickRacket);
  if (!_isUnlockedByAd) _starNeedText->SetText(std::to_string(_starNeed));
}

void SkisPicking::OnClickPickRacket() {
  if (_isUnlocked) {
    Level1_Controller::Ins->OnPickRacket(&object());
  } else if (_isUnlockedByAd) {
    AdsController::CallInterRewardAds(WhileAlive(this, [this] { OnAdvertRewarded(); }));
  } else {
    BuyWithStars();
  }
}

// Buying does not select the skis; a further tap does.
void SkisPicking::BuyWithStars() {
  if (kSavedSkis.Buy(_id, _starNeed)) Unlock();
}

void SkisPicking::OnAdvertRewarded() {
  Unlock();
  if (!kSavedSkis.Unlock(_id)) return;
  Level1_Controller::Ins->SetRacketPicked(_id);
  Level1_Controller::Ins->ShowGameplayPanel();
  GAManagerOld::Instance().TrackInterstitialRewardedAdShown();
}

void SkisPicking::Unlock() {
  object().Child(0)->Hide();
  _isUnlocked = true;
}

}  // namespace Level1
