#pragma once

#include "levels/level3/plate_piece.h"

namespace Level3 {

// A sauce bottle on a plate of the sauce strip. Held over a dish it pours; a locked one is bought
// with a tap.
class Source : public PlatePiece, public ClickHandler {
 public:
  void Describe(Fields& fields) override;

  void Init(int id, Ref<SceneObject> plate, Ref<SceneObject> dragParent,
            Ref<ORU::UIExtend::ScrollInfinity> scrollInfinity, const Sprite& itemSprite,
            std::string itemType, bool isUnlocked);

  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }

  void OnPointerClick(const PointerEvent& event) override;

  // Starts the pour effect of its sauce, once.
  void AddSourceEffect();
  void RemoveEffect();

  // Upright, and not yet turning: a dish it is held over turns it to pour.
  bool IsUpright() const;
  void TurnToPour(Owner owner, Callback onTurned);
  // True when that cut a turn short.
  bool StandUpright();

 protected:
  void Awake() override;
  bool CanBeginDrag() const override { return _isUnlocked && !isDrag; }
  bool CanMove() const override { return _isUnlocked; }

 private:
  SceneObject& PourPoint() const { return *object().Child(0); }
  SceneObject& Lock() const { return *object().Child(1); }
  void ShowLocked(bool locked);

  int _starNeed = 0;
  Ref<Text> _starNeedText;
  bool _droppingSource = false;
  bool _isUnlocked = false;
  // One turn at a time, however many physics steps see it upright before the turn first moves it.
  Tween _turn;
};

}  // namespace Level3
