#pragma once

#include "engine/prelude.h"
#include "shell/kit/unlock_entry.h"

// A button of an item picker whose first child is its lock. A tap on an unlocked button picks its
// item; a locked one is bought with stars, or, when it is an advert button, unlocked by a rewarded
// advert. Buying does not pick the item; a further tap does.
class UnlockablePick : public Component {
 public:
  // Whether the scene must give the price and its label.
  enum class Price { Required, Optional };

  void Describe(Fields& fields) override;

  int StarNeed() const { return _starNeed; }
  void SetStarNeed(int starNeed) { _starNeed = starNeed; }
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool unlocked) { _isUnlocked = unlocked; }

  void OnClickPickRacket();
  // Unlocks the button when the saved progress holds its item.
  void UnlockIfSaved();

 protected:
  UnlockablePick(UnlockEntry entry, Price price) : _entry(entry), _price(price) {}

  void Start() override { Init(); }

  // A tap on the unlocked button.
  virtual void OnPick() = 0;
  // The advert paid out and the button is unlocked; `saved` is false when the save held the item
  // already.
  virtual void OnAdvertUnlocked(bool saved) = 0;

 private:
  void Init();
  void Unlock();

  UnlockEntry _entry;
  Price _price;
  int _starNeed = 0;
  int _id = 0;
  Ref<Text> _starNeedText;
  Ref<EventTrigger> _eventTrigger;
  bool _isUnlocked = false;
  bool _isUnlockedByAd = false;
};
