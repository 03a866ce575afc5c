#include "levels/level2/racket_picking.h"

#include "levels/level2/level2_controller.h"
#include "services/analytics/ga_manager_old.h"
#include "shell/kit/unlock_entry.h"
#include "shell/online/ads_controller.h"
#include "toolkit/common/master.h"

namespace Level2 {
namespace {

constexpr UnlockEntry kNets{1};

}  // namespace

void RacketPicking::Describe(Fields& fields) {
  fields.Required("_id", _id);
  fields.Optional("_starNeed", _starNeed);
  fields.Optional("_starNeedText", _starNeedText);
  fields.Optional("_isUnlockedByAd", _isUnlockedByAd);
}

void RacketPicking::Init() {
  _eventTrigger = GetComponent<EventTrigger>();
  ORU::Common::Master::AddEventTriggerListener(_eventTrigger, EventTriggerType::PointerClick, this,
                                               &RacketPicking::OnClickPickRacket);
  if (!_isUnlockedByAd && _starNeedText) _starNeedText->SetText(std::to_string(_starNeed));
}

void RacketPicking::OnClickPickRacket() {
  if (_isUnlocked) {
    Level2_Controller::Ins->OnPickRacket(&object());
  } else if (_isUnlockedByAd) {
    AdsController::CallInterRewardAds(WhileAlive(this, [this] { OnRewarded(); }));
  } else if (kNets.Buy(_id, _starNeed)) {
    // The bought net is chosen by the next tap.
    object().Child(0)->Hide();
    _isUnlocked = true;
  }
}

void RacketPicking::OnRewarded() {
  object().Child(0)->Hide();
  _isUnlocked = true;
  kNets.Unlock(_id);
  Level2_Controller::Ins->SetRacketPicked(_id);
  Level2_Controller::Ins->ShowTurtorial();
  GAManagerOld::Instance().TrackInterstitialRewardedAdShown();
}

}  // namespace Level2
