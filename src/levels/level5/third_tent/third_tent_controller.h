#pragma once

#include "levels/level5/tent_sequencer.h"

namespace Level5::ThirdTent {

// The third tent's steps, one at a time: the pump, the skin, then the hooks. Its events are its
// own: others subscribe and raise them only through these operations.
class ThirdTentController : public TentSequencer<ThirdTentController> {
 public:
  ThirdTentController() : TentSequencer(Stacking::OneAlone) {}

  // Each subscriber is dropped with `owner`; unsubscribing removes that owner's method.
  template <class Self, class Method>
  static void SubscribePointerClickPump(Self owner, Method method) {
    onPointerClickPump.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribePointerClickPump(Owner owner, Method method) {
    onPointerClickPump.Remove(owner, method);
  }
  template <class Self, class Method>
  static void SubscribeDragHang(Self owner, Method method) {
    onDragHang.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribeDragHang(Owner owner, Method method) {
    onDragHang.Remove(owner, method);
  }
  template <class Self, class Method>
  static void SubscribeEndDragHang(Self owner, Method method) {
    onEndDragHang.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribeEndDragHang(Owner owner, Method method) {
    onEndDragHang.Remove(owner, method);
  }
  template <class Self, class Method>
  static void SubscribeDropHang(Self owner, Method method) {
    onDropHang.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribeDropHang(Owner owner, Method method) {
    onDropHang.Remove(owner, method);
  }
  template <class Self, class Method>
  static void SubscribeChangeToStepTwo(Self owner, Method method) {
    onChangeToStepTwo.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribeChangeToStepTwo(Owner owner, Method method) {
    onChangeToStepTwo.Remove(owner, method);
  }
  template <class Self, class Method>
  static void SubscribeChangeToStepThree(Self owner, Method method) {
    onChangeToStepThree.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribeChangeToStepThree(Owner owner, Method method) {
    onChangeToStepThree.Remove(owner, method);
  }
  template <class Self, class Method>
  static void SubscribeChangeToRightSide(Self owner, Method method) {
    onChangeToRightSide.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribeChangeToRightSide(Owner owner, Method method) {
    onChangeToRightSide.Remove(owner, method);
  }
  template <class Self, class Method>
  static void SubscribeChangeToLeftSide(Self owner, Method method) {
    onChangeToLeftSide.Add(owner, method);
  }
  template <class Method>
  static void UnsubscribeChangeToLeftSide(Owner owner, Method method) {
    onChangeToLeftSide.Remove(owner, method);
  }

  void OnPointerClickPump() { onPointerClickPump.Raise(); }
  void OnDragHang(Ref<SceneObject> hang) { onDragHang.Raise(hang); }
  void OnEndDragHang(Ref<SceneObject> hang) { onEndDragHang.Raise(hang); }
  void OnDropHang(const PointerEvent& eventData) { onDropHang.Raise(eventData); }
  void OnChangeToStepTwo() { onChangeToStepTwo.Raise(); }
  void OnChangeToStepThree(int chosenSkinId) { onChangeToStepThree.Raise(chosenSkinId); }
  void OnChangeToRightSide() { onChangeToRightSide.Raise(); }
  void OnChangeToLeftSide() { onChangeToLeftSide.Raise(); }

 private:
  friend TentSequencer;

  void ShowThirdStep(int chosenSkinId);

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
