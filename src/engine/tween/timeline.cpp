#include "engine/tween/timeline.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Sums of frame times fall a hair short of the lengths they add up to.
constexpr double kSlack = 1e-5;

}  // namespace

void Timeline::PlayTo(double elapsed) {
  _elapsed = elapsed;
  const double time = elapsed - delay;
  if (IsOver() || time < -kSlack) return;

  if (!std::exchange(_begun, true)) {
    Fire(onStart);
    if (IsOver()) return;
    if (begin) _apply = begin();
  }

  bool finished = false;
  while (!finished && !IsOver() && time + kSlack >= length * (_loop + 1)) {
    PlayLoopTo(length);
    finished = ++_loop == loops || length <= 0;
    if (finished) break;
    for (const Step& step : steps) step.timeline->Rewind();
  }
  if (!finished && !IsOver()) PlayLoopTo(time - length * _loop);

  if (!IsOver()) Fire(onUpdate);
  if (finished && !IsOver()) {
    _complete = true;
    Fire(onComplete);
  }
}

void Timeline::PlayLoopTo(double position) {
  if (_apply) {
    const auto t = static_cast<float>(length > 0 ? position / length : 1);
    _apply(Evaluate(ease, loopType == LoopType::Yoyo && _loop % 2 == 1 ? 1 - t : t));
  }
  // By index and by value: a callback may add steps.
  for (std::size_t i = 0; i < steps.size() && !IsOver(); ++i) {
    const double time = position - steps[i].start;
    if (time >= -kSlack) std::shared_ptr(steps[i].timeline)->PlayTo(time);
  }
}

// The start values that were read in the first loop are kept.
void Timeline::Rewind() {
  _loop = 0;
  _complete = false;
  for (const Step& step : steps) step.timeline->Rewind();
}

void Timeline::Fire(const Hook& hook) const {
  if (hook.callback && !hook.owner.IsGone()) Guarded(Callback(hook.callback));
}

}  // namespace Engine
