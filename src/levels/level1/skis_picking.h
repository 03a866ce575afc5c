#pragma once

#include "engine/prelude.h"

namespace Level1 {

// A button of the skis choice. Its first child is the lock overlay. A locked button is bought with
// stars, or unlocked by a rewarded advert when it is an advert button.
class SkisPicking : public Component {
 public:
  void Describe(Fields& fields) override;

  int StarNeed() const { return _starNeed; }
  void SetStarNeed(int starNeed) { _starNeed = starNeed; }
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool unlocked) { _isUnlocked = unlocked; }

  void OnClickPickRacket();

 protected:
  void Start() override { Init(); }

 private:
  void Init();
  void BuyWithStars();
  void OnAdvertRewarded();
  void Unlock();

  int _starNeed = 0;
  int _id = 0;
  Ref<Text> _starNeedText;
  Ref<EventTrigger> _eventTrigger;
  bool _isUnlocked = false;
  bool _isUnlockedByAd = false;
};

}  // namespace Level1
