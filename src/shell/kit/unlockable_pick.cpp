/*
 * Carries a picker button from its scene fields to its taps. Init wires the tap and writes the
 * price, and a tap then picks, offers an advert or buys, depending on `_isUnlocked` and
 * `_isUnlockedByAd`. Unlock changes the button alone; the saved progress is changed through
 * `_entry`.
 */
#include "shell/kit/unlockable_pick.h"

#include <string>

#include "shell/online/ads_controller.h"
#include "toolkit/common/master.h"

void UnlockablePick::Describe(Fields& fields) {
  fields.Required("_id", _id);
  if (_price == Price::Required) {
    fields.Required("_starNeed", _starNeed);
    fields.Required("_starNeedText", _starNeedText);
  } else {
    fields.Optional("_starNeed", _starNeed);
    fields.Optional("_starNeedText", _starNeedText);
  }
  fields.Optional("_isUnlockedByAd", _isUnlockedByAd);
}

void UnlockablePick::Init() {
  _eventTrigger = GetComponent<EventTrigger>();
  ORU::Common::Master::AddEventTriggerListener(_eventTrigger, EventTriggerType::PointerClick, this,
                                               &UnlockablePick::OnClickPickRacket);
  // An advert button keeps the label that the scene gave it.
  if (!_isUnlockedByAd && _starNeedText) _starNeedText->SetText(std::to_string(_starNeed));
}

void UnlockablePick::OnClickPickRacket() {
  if (_isUnlocked) {
    OnPick();
  } else if (_isUnlockedByAd) {
    AdsController::CallInterRewardAds(WhileAlive(this, [this] {
      Unlock();
      OnAdvertUnlocked(_entry.Unlock(_id));
    }));
  } else if (_entry.Buy(_id, _starNeed)) {
    // Buy also gives true for an item owned already, so a button still locked over such an item
    // opens here without costing stars.
    Unlock();
  }
}

void UnlockablePick::UnlockIfSaved() {
  if (_entry.Has(_id)) Unlock();
}

void UnlockablePick::Unlock() {
  object().Child(0)->Hide();
  _isUnlocked = true;
}
