#pragma once

#include "engine/prelude.h"

namespace ORU::Tutorial {

// A hint hand of a level's own that slides along x between two marks, to show a child a rub or a
// cut. Unlike TutorialManager's pointer it belongs to its scene and waits for nobody: the level
// says when it sweeps and when it stops.
class HandSweep {
 public:
  static constexpr float kStepSeconds = 0.5f;

  HandSweep(Ref<SceneObject> hand, Ref<SceneObject> end0, Ref<SceneObject> end1)
      : _hand(hand), _end0(end0), _end1(end1) {}

  // The hand appears at end 0, stays a step, slides to end 1 and back and is hidden; then
  // `done`. Both are dropped with `host`.
  void ShowOnce(Owner host, Callback done) const;
  // To end 1 and back to end 0, over and over, while the hand is shown at the start of a sweep.
  void SweepWhileShown(Owner host) const;
  // Ends a sweep where it is, without its `done`, and hides the hand.
  void Stop() const;

 private:
  Ref<SceneObject> _hand;
  Ref<SceneObject> _end0;
  Ref<SceneObject> _end1;
};

}  // namespace ORU::Tutorial
