/*
 * Carries the third tent's events between the objects that raise them and the steps that answer.
 * Input components and steps call the On... methods on the instance, and each raises one static
 * event to its subscribers. Subscribing needs no instance, since the events belong to the class.
 */
#pragma once

#include "levels/level5/tent_sequencer.h"

namespace Level5::ThirdTent {

// The third tent's steps, one at a time: the pump, the skin, then the hooks. Its events are its
// own: others subscribe and raise them only through these operations.
class ThirdTentController : public TentSequencer<ThirdTentController> {
 public:
  ThirdTentController() : TentSequencer(Stacking::OneAlone) {}

  // Each subscriber is dropped with `owner`; unsubscribing removes that owner's method.
#define LEVEL5_SUBSCRIPTION(Name)                             \
  template <class Self, class Method>                         \
  static void Subscribe##Name(Self owner, Method method) {    \
    on##Name.Add(owner, method);                              \
  }                                                           \
  template <class Method>                                     \
  static void Unsubscribe##Name(Owner owner, Method method) { \
    on##Name.Remove(owner, method);                           \
  }
  // Each use generates a Subscribe and an Unsubscribe function for the event of that name, so
  // DragHang needs a member called onDragHang. A new event needs its line here, its raising method
  // and its static member.
  LEVEL5_SUBSCRIPTION(PointerClickPump)
  LEVEL5_SUBSCRIPTION(DragHang)
  LEVEL5_SUBSCRIPTION(EndDragHang)
  LEVEL5_SUBSCRIPTION(DropHang)
  LEVEL5_SUBSCRIPTION(ChangeToStepTwo)
  LEVEL5_SUBSCRIPTION(ChangeToStepThree)
  LEVEL5_SUBSCRIPTION(ChangeToRightSide)
  LEVEL5_SUBSCRIPTION(ChangeToLeftSide)
#undef LEVEL5_SUBSCRIPTION

  void OnPointerClickPump() { onPointerClickPump.Raise(); }
  void OnDragHang(Ref<SceneObject> hang) { onDragHang.Raise(hang); }
  void OnEndDragHang(Ref<SceneObject> hang) { onEndDragHang.Raise(hang); }
  void OnDropHang(const PointerEvent& eventData) { onDropHang.Raise(eventData); }
  void OnChangeToStepTwo() { onChangeToStepTwo.Raise(); }
  // The chosen skin's id travels with the event, in the form ShowThirdStep takes it.
  void OnChangeToStepThree(int chosenSkinId) { onChangeToStepThree.Raise(chosenSkinId); }
  void OnChangeToRightSide() { onChangeToRightSide.Raise(); }
  void OnChangeToLeftSide() { onChangeToLeftSide.Raise(); }

 private:
  // Lets the base class reach the private ShowThirdStep and the events below.
  friend TentSequencer;

  void ShowThirdStep(int chosenSkinId);

  // Being static, these outlive any one controller, which is why subscriptions are tied to an
  // owner.
  static inline StaticEvent<> onPointerClickPump;
  static inline StaticEvent<Ref<SceneObject>> onDragHang;
  static inline StaticEvent<Ref<SceneObject>> onEndDragHang;
  static inline StaticEvent<const PointerEvent&> onDropHang;
  static inline StaticEvent<> onChangeToStepTwo;
  static inline StaticEvent<int> onChangeToStepThree;
  static inline StaticEvent<> onChangeToRightSide;
  static inline StaticEvent<> onChangeToLeftSide;
};

}  // namespace Level5::ThirdTent
