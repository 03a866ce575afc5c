#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace Engine {

class Component;

// Steps the routines of a run, in the order they were started.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& host, Routine routine);
  void StopAll(const Component& host);

  void RunFrame() { Run(false); }
  void RunEndOfFrame() { Run(true); }

 private:
  void Run(bool endOfFrame);

  std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace Engine
