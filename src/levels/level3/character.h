/*
 * Declares one customer and the steps by which others drive it. Level3_Controller walks it in with
 * MoveToReadyPos, gives it an order through InitWantSomething, and calls FinishCooking once the
 * stage's dishes are cooked. The dish's Item calls BeReadyToEat when its drag begins and
 * NotBeReadyToEat when it goes back uneaten.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/pointer_handlers.h"
#include "toolkit/animation/animation_spine_controller.h"

namespace Level3 {

// A customer at the grill. It asks for its food and its sauces in a thought bubble, opens wide
// while its dish comes, eats it and pays a star.
class Character : public Component, public DropHandler {
 public:
  void Describe(Fields& fields) override;

  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  Ref<SceneObject> Thinking() const { return _thinking; }
  bool ReadyToEat() const { return _readyToEat; }
  void SetReadyToEat(bool ready) { _readyToEat = ready; }
  // Read by the controller's CheckAllFoodIsReadyForNewState: one false among the stage's customers
  // keeps the stage from ending.
  bool HasEaten() const { return _hasEaten; }
  void SetHasEaten(bool eaten) { _hasEaten = eaten; }

  void MoveToReadyPos();
  // The controller passes a delay of 0, 2 and 4 seconds for customers 0, 1 and 2.
  void InitWantSomething(float delayTime, const Sprite& itemImage);
  void WantSomething(const Sprite& itemImage);
  void WantSomethingOnlyChangeImage(const Sprite& itemImage);
  // Must bear repeated calls: the controller calls it for the dishes already cooked whenever
  // another one finishes.
  void WantSomethingOnlyChangeImageDone(const Sprite& itemImage);
  void Init(const std::vector<int>& sourceNeedList);
  void FinishCooking();
  void BeReadyToEat();
  void NotBeReadyToEat();
  void CongratulationAnim();

  void OnDrop(const PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  void PlayAnimation(const std::string& animName, bool loop, bool hasEvent = false,
                     Callback callback = {});
  void Ask(const Sprite& itemImage);
  void ShowInBubble(const Sprite& itemImage);
  void HideBubble();
  void SetY(float y);
  // Read afresh from _readyPos on each call, so that object must be bound first.
  float SeatY() const { return _readyPos->transform().Position().y; }
  void PayStar();

  int _id = 0;
  Ref<SceneObject> _thinking;
  Ref<SceneObject> _readyPos;
  Ref<ORU::Animation::AnimationSpineController> _animationSpineController;
  ORU::Animation::AnimationSpineController::SpineAnim _anim;
  Template _starPrefab;
  Ref<SceneObject> _dragParent;
  bool _alreadyInReadyPos = false;
  bool _readyToEat = false;
  bool _hasEaten = false;
  bool _changeAnim = false;
};

}  // namespace Level3
