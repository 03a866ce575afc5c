#pragma once

#include "levels/level4/food_round.h"
#include "levels/level4/portion.h"

namespace Level4::Milk {

class Cup;
class MilkBox;

// First the child pours milk from the box into each cup, then serves the cups.
class FoodController : public Round<FoodController, Cup> {
 public:
  void Describe(Fields& fields) override;

  void StopTurtorialHandMilkBox();
  // Once a pour has ended: the box goes back for the next cup, or away after the last.
  void CheckMilkWasFilledAllCups();

  Ref<MilkBox> GetMilkBox() const { return _milkBox; }

 protected:
  void Start() override;

 private:
  void ShowMilkBoxTurtorial();
  void MoveTurtorialHandMilkBox(Vec3 start, Vec3 end);

  Ref<MilkBox> _milkBox;
  Ref<SceneObject> _throwAwayMilkBoxPos;
  Ref<SceneObject> _turtorialHandMilkBox;
};

// A glass that takes the milk box, and once filled is a portion.
class Cup : public Portion<FoodController>, public DropHandler {
 public:
  void Describe(Fields& fields) override;
  void OnDrop(const PointerEvent& event) override;

  bool IsFilled() const { return _isFilled; }
  void SetIsFilled(bool filled) { _isFilled = filled; }

 protected:
  // Replaces the base's: the cup keeps no home parent, and so stays under the drag parent.
  void Awake() override;

 private:
  void Pour(MilkBox& box);

  Ref<SceneObject> _milkBoxPos;
  Ref<SceneObject> _fillMask;
  bool _isFilled = false;
};

// The box that the child drags onto an empty cup. Its child 0 is the stream of milk.
class MilkBox : public ItemDrag {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  // Back home, draggable again when it lands.
  void ResetState();

 protected:
  // So that the first hint may show before any jump back.
  void Start() override { SetIsResetDone(true); }
};

}  // namespace Level4::Milk
