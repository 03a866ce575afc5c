#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/data/bound_event.h"

namespace ORU::Common {

// Opens every run: prepares the engine, waits for the analytics service's dependency check, has
// the online managers woken and loads the next scene.
class FirstSceneInit : public Engine::Component {
 public:
  // The analytics and push managers live on a higher floor; the application wakes them from here.
  static inline Engine::StaticEvent<> OnWakeManagers;

  void Describe(Engine::Fields& fields) override;
  Engine::BoundEvent& OnSetup() { return _onSetup; }

 protected:
  void Start() override;

 private:
  void CheckDependencies();
  Engine::Routine WaitInitDone();

  std::string _nextScene;
  Engine::BoundEvent _onSetup;
  // Set on the service's thread, possibly after this scene is gone.
  std::shared_ptr<std::atomic<bool>> _isDone = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace ORU::Common
