#pragma once

#include "engine/prelude.h"

namespace Level4 {

// A cloth on the picker strip. An unlocked one is passed to the level controller when tapped; a
// locked one is bought with stars and picked by the next tap.
class TableCloth : public Component {
 public:
  // The cloths' unlock entry in the saved progress.
  static constexpr int kLevelId = 3;

  void Describe(Fields& fields) override;

  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool unlocked) { _isUnlocked = unlocked; }

 protected:
  void Start() override;

 private:
  void OnClickChooseTableCloth(const PointerEvent& event);

  int _starNeed = 0;
  int _id = 0;
  Ref<Text> _starNeedText;
  Ref<EventTrigger> _eventTrigger;
  bool _isUnlocked = false;
};

}  // namespace Level4
