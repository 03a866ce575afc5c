#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/host_services.h"
#include "engine/io/temporary_folder.h"
#include "engine/prelude.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/runtime.h"

namespace Playtest {

class MeasuredGraphics;
class RealWindow;

// The real game with no window, on a simulated clock. It draws only when asked. With `inWindow` it
// runs in a real window instead, on the real clock, and what it is sent goes through the window
// system.
class HeadlessGame {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct Options {
    std::uint64_t seed = 1;
    Vec2 size{1920, 1080};
    // Empty for a temporary folder.
    std::filesystem::path dataFolder;
    // A folder whose files take the place of the game's assets of the same name.
    std::filesystem::path assetOverlay;
    Pace pace = Pace::Lockstep;
    bool inWindow = false;
  };

  // What the last frame cost on the machine's clock.
  struct FrameCost {
    double totalMs = 0;
    double graphicsMs = 0;
    int drawCalls = 0;
    double opaquePixels = 0;
    double blendedPixels = 0;
  };

  explicit HeadlessGame(const Options& options);
  ~HeadlessGame();
  HeadlessGame() : HeadlessGame(Options{}) {}

  // Starts the game as a player does.
  void Launch();
  // Loads a scene and runs its first frame.
  void Open(const std::string& scene);

  // In a window a frame lasts as long as it takes, whatever `seconds` says.
  void Step(float seconds = kFrameSeconds);
  // Input, as a touch screen, a mouse or a keyboard gives it.
  void Send(const InputEvent& event);
  void SetPaused(bool paused) { _runtime.SetPaused(paused); }
  void Quit() { _runtime.Quit(); }

  void DrawEveryFrame();
  const FrameCost& LastFrameCost() const { return _cost; }
  Bitmap Capture();
  void SaveScreenshot(const std::filesystem::path& png);

  // Every line logged so far.
  std::vector<std::string> LogLines() const;
  // The errors and warnings among them: each tells of a fault.
  std::vector<std::string> Errors() const;
  // Gives the errors and forgets them.
  std::vector<std::string> TakeErrors();

  const Options& GetOptions() const { return _options; }
  bool IsInWindow() const { return _window != nullptr; }
  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
  const App::SimulatedServices& Outside() const { return _services; }

  Event<> afterFrame;

 private:
  void Hear(Log::Level level, std::string_view line);
  Graphics& OpenGraphics();

  TemporaryFolder _temporary;
  Options _options;
  mutable std::mutex _logMutex;
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  Log::Listener _listener;
  std::unique_ptr<RealWindow> _window;
  Runtime _runtime;
  App::SimulatedServices _services;
  MeasuredGraphics* _graphics = nullptr;
  bool _drawsEveryFrame = false;
  FrameCost _cost;
};

}  // namespace Playtest
