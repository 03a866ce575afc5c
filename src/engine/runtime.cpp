/*
 * Sets up the engine's state, advances it one frame at a time and takes it down again. A frame
 * moves time and input on first, then runs fixed steps, updates, routines and tweens, and then
 * draws, so the picture shows the state of this same frame. Pausing and quitting tell the world
 * and the application before key values are saved.
 */
#include "engine/runtime.h"

#include "engine/components.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/scenes.h"
#include "engine/input/input.h"
#include "engine/io/key_value_store.h"
#include "engine/media/audio_output.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_router.h"

namespace Engine {
namespace {

void SaveKeyValues() {
  if (const auto& store = Services::Find<KeyValueStore>()) store->Save();
}

}  // namespace

struct Runtime::Parts {
  PointerRouter pointer;
  Renderer renderer;
};

Runtime::Runtime(const Options& options) : _parts(std::make_unique<Parts>()) {
  Assets::SetFolders(options.assetFolders);
  Screen::Resize(options.screenSize);
  Random::Generator() = RandomGenerator(options.seed);
  RegisterComponents(Registry::Get());
  // The handlers hold a pointer to this runtime, so they must not be raised after it is gone.
  const auto release = [this] { _parts->renderer.ReleaseUnusedTextures(); };
  Scenes::onLoaded.Add(nullptr, release);
  Application::onReleaseUnusedAssets.Add(nullptr, release);
}

Runtime::~Runtime() {
  Quit();
  World& world = World::Get();
  // Destruction may create new roots, so this repeats until none is left.
  while (!world.Roots().empty()) {
    for (const auto& root : world.Roots()) root->Destroy();
    world.RunDestruction();
  }
  StaticEvents::ClearAll();
  EndRun();
}

void Runtime::Frame(float realSeconds, bool draw) {
  World& world = World::Get();
  Time::BeginFrame(realSeconds);
  Scenes::AdvanceLoads();
  Input::BeginFrame();

  while (Time::TakeFixedStep()) {
    world.RunFixedUpdates();
    Physics::Step();
  }
  Physics::Interpolate();

  _parts->pointer.Run();
  world.RunStarts();
  world.RunUpdates();
  PerRun<RoutineScheduler>().RunFrame();
  Tweens::Update();
  // What routines and tweens have shown must not be drawn before it has started.
  world.RunStarts();
  world.RunLateUpdates();
  world.RunDestruction();

  if (draw) {
    Draw();
    Services::Get<Graphics>().Present();
  }
  // Runs even when nothing is drawn, so routines waiting for the end of the frame go on.
  PerRun<RoutineScheduler>().RunEndOfFrame();
}

void Runtime::Draw() {
  Guarded([this] { _parts->renderer.Draw(Services::Get<Graphics>()); });
}

void Runtime::SetPaused(bool paused) {
  // The exchange returns the old value, so asking for the present state does nothing.
  if (std::exchange(_paused, paused) == paused) return;
  if (paused) Input::Post({InputEvent::Kind::CancelAll});
  if (const auto& audio = Services::Find<AudioOutput>()) audio->SetSuspended(paused);
  World::Get().NotifyPause(paused);
  Application::onPause.Raise(paused);
  // Comes last, so that what the pause handlers stored is saved too.
  if (paused) SaveKeyValues();
}

void Runtime::Quit() {
  // Takes effect once, as the destructor calls this again after an explicit quit.
  if (std::exchange(_hasQuit, true)) return;
  World::Get().NotifyQuit();
  Application::onQuit.Raise();
  SaveKeyValues();
}

}  // namespace Engine
