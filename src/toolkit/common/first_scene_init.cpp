#include "toolkit/common/first_scene_init.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/data/scenes.h"
#include "engine/io/engine_analytics.h"
#include "sdk/analytics.h"
#include "toolkit/common/ddol.h"

namespace ORU::Common {

using namespace Engine;

namespace {

constexpr int kFrameRate = 60;

}  // namespace

void FirstSceneInit::Describe(Fields& fields) {
  fields.Optional("nextScene", _nextScene);
  fields.Optional("onSetup", _onSetup);
}

void FirstSceneInit::Start() {
  Application::SetTargetFrameRate(kFrameRate);
  DDOL::Instance().Preload();
  _onSetup.Raise();
  PerRun<EngineAnalytics>() = {.initializeOnStartup = false,
                               .enabled = false,
                               .performanceReportingEnabled = false,
                               .limitUserTracking = false,
                               .deviceStatsEnabled = false};
  CheckDependencies();
  StartRoutine(WaitInitDone());
}

void FirstSceneInit::CheckDependencies() {
  auto& analytics = Services::Get<Sdk::Analytics>();
  analytics.CheckDependencies([&analytics, isDone = _isDone](auto reported) {
    const auto status = reported.value_or(Sdk::DependencyStatus::UnavailableOther);
    Log::Info("Init Firebase: {}", ToString(status));
    if (status == Sdk::DependencyStatus::Available) {
      analytics.EnsureDefaultApp();
    } else {
      Log::Error("Could not resolve all Firebase dependencies: {}", ToString(status));
    }
    *isDone = true;
  });
}

// Always lets a frame pass, so that a run does not depend on how fast the service's thread is.
Routine FirstSceneInit::WaitInitDone() {
  do {
    co_yield NextFrame();
  } while (!*_isDone);
  OnWakeManagers.Raise();
  if (!_nextScene.empty()) Scenes::Load(_nextScene);
}

}  // namespace ORU::Common
