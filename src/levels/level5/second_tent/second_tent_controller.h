#pragma once

#include "levels/level5/tent_sequencer.h"

namespace Level5::SecondTent {

// The second tent's steps, one at a time: the wood, the tape, then the skin. Its items and steps
// talk only through these callbacks.
class SecondTentController : public TentSequencer<SecondTentController> {
 public:
  SecondTentController() : TentSequencer(Stacking::OneAlone) {}

  static inline StaticEvent<Ref<SceneObject>> onDragWood;
  static inline StaticEvent<Ref<SceneObject>> onEndDragWood;
  static inline StaticEvent<const PointerEvent&> onDropWood;
  static inline StaticEvent<Ref<SceneObject>> onDragTape;
  static inline StaticEvent<Ref<SceneObject>> onPointerUpTape;
  static inline StaticEvent<> onChangeToStepTwo;
  static inline StaticEvent<> onChangeToStepThree;

  void OnDragWood(Ref<SceneObject> wood) { onDragWood.Raise(wood); }
  void OnPointerUpWood(Ref<SceneObject> wood) { onEndDragWood.Raise(wood); }
  void OnDropWood(const PointerEvent& eventData) { onDropWood.Raise(eventData); }
  void OnChangeToStepTwo() { onChangeToStepTwo.Raise(); }
  void OnDragTape(Ref<SceneObject> tape) { onDragTape.Raise(tape); }
  void OnPointerUpTape(Ref<SceneObject> tape) { onPointerUpTape.Raise(tape); }
  void OnChangeToStepThree() { onChangeToStepThree.Raise(); }
};

}  // namespace Level5::SecondTent
