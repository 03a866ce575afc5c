/*
 * Assembles the game with simulated services around it and runs it one frame at a time. Loading a
 * scene and passing time both go through Step, which settles the services, runs the frame, gathers
 * its cost and then tells the listeners. Whether there is a window is settled at construction, and
 * decides how frames are timed, where input goes and whose graphics are used. Without a window,
 * graphics are made only when first needed. Log lines come in through Hear and are kept under a
 * mutex.
 */
#include "playtest/headless_game.h"

#include "app/game.h"
#include "engine/core/services.h"
#include "engine/data/registry.h"
#include "engine/data/scenes.h"
#include "engine/io/image_codec.h"
#include "playtest/measured_graphics.h"
#include "playtest/real_window.h"
#include "samples/components.h"

namespace Playtest {
namespace {

HeadlessGame::Options WithDataFolder(HeadlessGame::Options options, const TemporaryFolder& spare) {
  if (options.dataFolder.empty()) options.dataFolder = spare.Path();
  return options;
}

Runtime::Options RuntimeOptions(const HeadlessGame::Options& options, const RealWindow* window) {
  const auto installation = App::Installation::Locate();
  std::vector<std::string> folders{installation.assets, installation.baked};
  // The overlay goes in front of the game's own folders, since its files are to be found first.
  if (!options.assetOverlay.empty()) folders.insert(folders.begin(), options.assetOverlay);
  return {folders, window ? window->SizeInPixels() : options.size, options.seed};
}

}  // namespace

// Members are built in the order the header declares them, and this relies on it: the temporary
// folder exists before the options take its path, the mutex and the lists before the listener can
// write to them, and the window before the runtime asks for its size. Destruction runs the other
// way, so the listener goes before what it writes to.
HeadlessGame::HeadlessGame(const Options& options)
    : _options(WithDataFolder(options, _temporary)),
      _listener(std::bind_front(&HeadlessGame::Hear, this)),
      _window(options.inWindow ? std::make_unique<RealWindow>(options.size) : nullptr),
      _runtime(RuntimeOptions(options, _window.get())),
      _services({_options.dataFolder, _temporary.Path()}, options.pace) {
  if (_window) _window->ProvideGraphics();
  // Errors are told by whoever runs the game; the rest would drown them.
  Log::SetTerminalLevel(Log::Level::Off);
  App::AssembleGame(App::Installation::Locate());
  Samples::RegisterComponents(Registry::Get());
}

// Defined here because the header only declares RealWindow, and deleting one needs the whole type.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Launch() { Open(App::kFirstScene); }

void HeadlessGame::Open(const std::string& scene) {
  Scenes::Load(scene);
  Step();
}

void HeadlessGame::Step(float seconds) {
  _services.Settle();
  // The stopwatch adds to the total rather than setting it, so the last frame's cost must be
  // cleared first.
  _cost = {};
  if (_window) {
    _cost.totalMs = _window->Frame(_runtime);
  } else {
    const Stopwatch stopwatch(_cost.totalMs);
    _runtime.Frame(seconds, _drawsEveryFrame);
  }
  if (_graphics) {
    // Taking each sum also sets it back to zero, ready for the next frame.
    _cost.graphicsMs = std::exchange(_graphics->milliseconds, 0);
    _cost.drawCalls = std::exchange(_graphics->drawCalls, 0);
    _cost.opaquePixels = std::exchange(_graphics->opaquePixels, 0);
    _cost.blendedPixels = std::exchange(_graphics->blendedPixels, 0);
  }
  // Raised last, so that a listener that asks for the frame's cost gets the finished figures.
  afterFrame.Raise();
}

void HeadlessGame::Send(const InputEvent& event) {
  if (_window) {
    _window->Send(event);
  } else {
    Input::Post(event);
  }
}

// A window draws every frame with graphics of its own.
Graphics& HeadlessGame::OpenGraphics() {
  if (_window) return Services::Get<Graphics>();
  if (!_graphics) {
    const auto graphics = std::make_shared<MeasuredGraphics>(_options.size);
    Services::Provide<Graphics>(graphics);
    // This pointer owns nothing; the shared one handed to Services keeps the graphics alive.
    _graphics = graphics.get();
  }
  return *_graphics;
}

void HeadlessGame::DrawEveryFrame() {
  if (_window) return;
  // The graphics must stand before the next Step asks the runtime to draw.
  OpenGraphics();
  _drawsEveryFrame = true;
}

Bitmap HeadlessGame::Capture() {
  Graphics& graphics = OpenGraphics();
  _runtime.Draw();
  return graphics.ReadPixels();
}

void HeadlessGame::SaveScreenshot(const std::filesystem::path& png) {
  Files::WriteAtomically(std::filesystem::absolute(png),
                         Services::Get<ImageCodec>().EncodePng(Capture()));
}

void HeadlessGame::Hear(Log::Level level, std::string_view line) {
  const std::scoped_lock lock(_logMutex);
  _lines.emplace_back(line);
  // The game as shipped, with no server configured, gives no error and no warning.
  if (level == Log::Level::Error || level == Log::Level::Warning) _errors.emplace_back(line);
}

std::vector<std::string> HeadlessGame::LogLines() const {
  const std::scoped_lock lock(_logMutex);
  return _lines;
}

std::vector<std::string> HeadlessGame::Errors() const {
  const std::scoped_lock lock(_logMutex);
  return _errors;
}

std::vector<std::string> HeadlessGame::TakeErrors() {
  const std::scoped_lock lock(_logMutex);
  // Only the errors are emptied; the same lines stay in what LogLines gives.
  return std::exchange(_errors, {});
}

}  // namespace Playtest
