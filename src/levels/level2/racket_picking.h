#pragma once

#include "engine/prelude.h"

namespace Level2 {

// A button of the net picker. A tap chooses an unlocked net; a locked one is bought with stars,
// or unlocked by a rewarded advert. Child 0 is the lock.
class RacketPicking : public Component {
 public:
  void Describe(Fields& fields) override;

  int StarNeed() const { return _starNeed; }
  void SetStarNeed(int starNeed) { _starNeed = starNeed; }
  // The net's id in the net settings.
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }

 protected:
  void Start() override { Init(); }

 private:
  void Init();
  void OnClickPickRacket();
  void OnRewarded();

  int _starNeed = 0;
  int _id = 0;
  Ref<Text> _starNeedText;
  Ref<EventTrigger> _eventTrigger;
  bool _isUnlocked = false;
  bool _isUnlockedByAd = false;
};

}  // namespace Level2
