#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ORU::Common {

// The persistent host: one object that outlives every scene. It forwards the application's
// notices and carries long-lived routines and objects.
class DDOL : public Engine::Component {
 public:
  static DDOL& Instance();
  static void Setup();
  // Does nothing: `Instance().Preload()` says that the host is to exist from here on.
  void Preload() {}

  Engine::Event<bool> OnApplicationPauseE;
  Engine::Event<> OnApplicationQuitE;
  Engine::Event<> OnUpdateE;

 protected:
  void Update() override { OnUpdateE.Raise(); }
  void OnApplicationPause(bool paused) override { OnApplicationPauseE.Raise(paused); }
  void OnApplicationQuit() override { OnApplicationQuitE.Raise(); }

 private:
  static inline Engine::Ref<DDOL> _instance;
};

}  // namespace ORU::Common
