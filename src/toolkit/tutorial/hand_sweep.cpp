/*
 * Plays a hint by moving a hand between two marks with tween sequences. Each sequence has the hand
 * as its target, which lets Stop kill it by naming the hand alone.
 */
#include "toolkit/tutorial/hand_sweep.h"

namespace ORU::Tutorial {

void HandSweep::ShowOnce(Owner host, Callback done) const {
  const float x0 = PositionOf(_end0).x;
  _hand->transform().SetPosition(PositionOf(_end0));
  _hand->Show();
  // The first move goes to where the hand already is, so it serves as a pause; the whole takes 1.5
  // seconds.
  Sequence(host)
      .Append(MoveX(_hand, x0, kStepSeconds))
      .Append(MoveX(_hand, PositionOf(_end1).x, kStepSeconds))
      .Append(MoveX(_hand, x0, kStepSeconds))
      .SetTarget(_hand)
      .OnComplete(host, [hand = _hand, done = std::move(done)] {
        hand->Hide();
        Engine::CallIfSet(done);
      });
}

void HandSweep::SweepWhileShown(Owner host) const {
  if (!_hand->IsActive()) return;
  // The completion holds a copy of this object, so the repetition does not depend on the original
  // staying alive.
  Sequence(host)
      .Append(MoveX(_hand, PositionOf(_end1).x, kStepSeconds))
      .Append(MoveX(_hand, PositionOf(_end0).x, kStepSeconds))
      .SetTarget(_hand)
      .OnComplete(host, [sweep = *this, host] { sweep.SweepWhileShown(host); });
}

void HandSweep::Stop() const {
  Tweens::Kill(_hand);
  _hand->Hide();
}

}  // namespace ORU::Tutorial
