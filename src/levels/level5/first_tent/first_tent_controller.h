#pragma once

#include "levels/level5/tent_sequencer.h"

namespace Level5::FirstTent {

// The first tent's steps: the rope, the pegs, then the skin. Earlier steps stay on screen.
class FirstTentController : public TentSequencer<FirstTentController> {
 public:
  FirstTentController() : TentSequencer(Stacking::KeepEarlier) {}

  Event<const PointerEvent&> onDragHang;
  Event<const PointerEvent&> onPointerUpHang;
  Event<> onChangeToStepTwo;
  Event<> onChangeToStepThree;

  void OnDragHang(const PointerEvent& eventData) { onDragHang.Raise(eventData); }
  void OnPointerUpHang(const PointerEvent& eventData) { onPointerUpHang.Raise(eventData); }
  void OnChangeToStepTwo() { onChangeToStepTwo.Raise(); }
  void OnChangeToStepThree() { onChangeToStepThree.Raise(); }
};

}  // namespace Level5::FirstTent
