#include "toolkit/common/load_scene_manager.h"

#include "engine/core/application.h"
#include "engine/data/scenes.h"
#include "toolkit/common/ddol.h"
#include "toolkit/common/load_source.h"
#include "toolkit/common/master.h"

namespace ORU::Common {
namespace {

// The engine's progress stops at 0.9 until the scene is in place.
constexpr float kHalfWay = 0.9f / 2;

auto& SettingsSlot() { return PerRun<std::shared_ptr<const LoadSceneSettings>>(); }

}  // namespace

const LoadSceneSettings& LoadSceneSettings::Instance() {
  if (!SettingsSlot()) Setup();
  if (SettingsSlot()) return *SettingsSlot();
  Log::Error("There are no settings '{}': scenes change with no transition", kResourceName);
  return PerRun<LoadSceneSettings>();
}

void LoadSceneSettings::Setup() {
  SettingsSlot() = LoadSource::LoadObject<LoadSceneSettings>(kResourceName);
}

void LoadSceneSettings::Describe(Fields& fields) {
  fields.Required("layer", _layer);
  fields.Required("orderInLayer", _orderInLayer);
  fields.Required("loadAnim", _loadAnim);
}

void LoadSceneManager::LoadScene(const std::string& sceneName, Callback onDone) {
  FreeRAM();
  Setup();
  _instance->StartRoutine(_instance->Load(sceneName, std::move(onDone)));
}

void LoadSceneManager::Setup() {
  if (_instance) return;
  const LoadSceneSettings& settings = LoadSceneSettings::Instance();
  const auto loader =
      Instantiate(LoadSource::LoadObject<Template>(kResourceName), DDOL::Instance().object());
  _instance = loader->GetComponent<LoadSceneManager>();
  Master::AttachCanvas(*loader, settings.Layer(), settings.OrderInLayer());

  Ref<AnimLoadSceneBase>& transition = _instance->_transition;
  if (settings.LoadAnim()) {
    transition = Instantiate(settings.LoadAnim(), loader)->GetComponent<AnimLoadSceneBase>();
  }
  if (!transition) return Log::Error("Cannot find ILoadScene");
  transition->Default();
}

const std::string& LoadSceneManager::CurrentScene() { return Scenes::ActiveName(); }

void LoadSceneManager::FreeRAM() { Application::onReleaseUnusedAssets.Raise(); }

Routine LoadSceneManager::Load(std::string sceneName, Callback onDone) {
  if (_transition) _transition->StartLoad(sceneName);
  const std::string leftScene = CurrentScene();
  BeforeExitScene.Raise();
  const auto load = Scenes::LoadAsync(sceneName);
  _lastScene = leftScene;

  bool isPastHalfWay = false;
  while (!load->isDone) {
    if (load->progress > kHalfWay && !std::exchange(isPastHalfWay, true)) OnLoadingScene.Raise();
    co_yield NextFrame();
  }

  GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
  OnLoadSceneDone.Raise(sceneName);
  // A failing callback must not leave the screen covered.
  if (onDone) Guarded(onDone);
  const Callback onUncovered = [sceneName] { OnSceneReady.Raise(sceneName); };
  _transition ? _transition->EndLoad(sceneName, onUncovered) : onUncovered();
}

}  // namespace ORU::Common
