/*
 * Switches a component on and off, hosts its routines and tears it down. `SetEnabled` and the
 * teardown lead to `CatchUp`, which compares what should be running with what is and sends the
 * notices owed; an exception in a notice is logged and the rest goes on.
 */
#include "engine/core/component.h"

#include <stdexcept>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_awake) CatchUp();
}

void Component::Destroy() {
  if (this == &_object->transform()) {
    throw std::logic_error(_object->Path() + ": a transform goes only with its object");
  }
  World::Get().DestroyLater(*this);
}

void Component::TearDown() {
  // Disabling comes first, so `OnDisable` runs before `OnDestroy`, and routines end in between.
  SetEnabled(false);
  StopAllRoutines();
  if (std::exchange(_awake, false)) Guarded([this] { OnDestroy(); }, this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActiveInHierarchy()) return {};
  _hostsRoutines = true;
  return PerRun<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hostsRoutines, false)) PerRun<RoutineScheduler>().StopAll(*this);
}

void Component::CatchUp() {
  if (!_awake && _object->IsActiveInHierarchy()) {
    _awake = true;
    Guarded([this] { Awake(); }, this);
  }
  if (_running == IsActiveAndEnabled()) return;
  // The state flips before the notice, so a handler that switches the component again is compared
  // with the new state.
  _running = !_running;
  if (_running) World::Get().Enlist(*this);
  Guarded([this] { _running ? OnEnable() : OnDisable(); }, this);
}

}  // namespace Engine
