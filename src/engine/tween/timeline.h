#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

// What a `Tween` handle stands for: one animated value, or a list of timelines with start times.
class Timeline {
 public:
  struct Hook {
    Owner owner;
    Callback callback;
  };

  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsOver() const { return killed || _complete || owner.IsGone() || target.IsGone(); }
  double TotalLength() const { return delay + length * loops; }

  void Advance(double seconds) { PlayTo(_elapsed + seconds); }

  Owner owner;
  Owner target;
  double length = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool paused = false;
  bool killed = false;
  // Played by a sequence, not by the tween update.
  bool nested = false;
  Hook onStart;
  Hook onUpdate;
  Hook onComplete;

  std::function<Tween::Apply()> begin;
  std::vector<Step> steps;
  double lastAppendedAt = 0;

 private:
  void PlayTo(double elapsed);
  void PlayLoopTo(double position);
  void Rewind();
  void Fire(const Hook& hook) const;

  Tween::Apply _apply;
  double _elapsed = 0;
  int _loop = 0;
  bool _begun = false;
  bool _complete = false;
};

}  // namespace Engine
