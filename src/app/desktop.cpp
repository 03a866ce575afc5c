/*
 * Turns the command line into a running game in a window. RunOnDesktop parses the options and
 * hands them to Play, which creates the window and the runtime, provides the services, assembles
 * the game, loads the first scene and runs frames until RunFrame says to stop. The order in Play
 * matters: the components are registered before the scene is loaded, and the icon is decoded after
 * the image codec has been provided. A standard exception from any of these steps ends up in one
 * handler, which prints its message and gives exit status 1.
 */
#include "app/desktop.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/frame_clock.h"
#include "app/game.h"
#include "app/host_services.h"
#include "app/screen_size.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/data/registry.h"
#include "engine/data/scenes.h"
#include "engine/io/image_codec.h"
#include "platform/sdl_graphics.h"

namespace {

using namespace Engine;

struct Arguments {
  std::string dataFolder;
  std::string size = "1280x720";
  std::string scene;
  bool fullscreen = false;
  bool verbose = false;
};

void SetIcon(Platform::SdlWindow& window, const App::Installation& installation) {
  const auto png = Files::Read(installation.baked / "icon.png");
  // The icon is optional: if the file can't be read or decoded, the window goes without it and the
  // start continues.
  if (const auto icon = png ? Services::Get<ImageCodec>().Decode(*png) : std::nullopt) {
    window.SetIcon(*icon);
  }
}

void RunFrames(const Platform::SdlWindow& window, Runtime& runtime) {
  App::FrameClock clock;
  while (App::RunFrame(window, runtime, clock)) clock.WaitForNextFrame();
}

void Play(const Arguments& arguments, const App::Extras& extras) {
  Log::SetTerminalLevel(arguments.verbose ? Log::Level::Info : Log::Level::Warning);
  const auto installation = App::Installation::Locate();
  // A relative --data-dir is resolved against the working directory here, once, so the path stays
  // the same if that directory changes later.
  const std::filesystem::path dataFolder = arguments.dataFolder.empty()
                                               ? App::DefaultDataFolder()
                                               : std::filesystem::absolute(arguments.dataFolder);
  const auto window = std::make_shared<Platform::SdlWindow>(Platform::SdlWindow::Options{
      App::kTitle, App::ParseScreenSize(arguments.size), arguments.fullscreen});

  Runtime runtime(
      {{installation.assets, installation.baked}, window->SizeInPixels(), std::random_device()()});
  Services::Provide<Graphics>(std::make_shared<Platform::SdlGraphics>(window));
  App::ProvideDesktopServices({dataFolder, installation.assets});
  App::AssembleGame(installation);
  // An empty function is allowed, and main.cpp leaves it so. Calling one would throw
  // std::bad_function_call.
  if (extras.registerComponents) extras.registerComponents(Registry::Get());
  SetIcon(*window, installation);

  Scenes::Load(arguments.scene);
  RunFrames(*window, runtime);
}

}  // namespace

int App::RunOnDesktop(int argc, char** argv, const Extras& extras) {
  // The scene starts out as the program's own first scene, so it stays in force unless --scene
  // replaces it.
  Arguments arguments{.scene = extras.firstScene};
  CLI::App options(std::string(App::kTitle) + ": " + extras.description);
  options.set_version_flag("--version", std::string(App::kTitle) + " " TOBRIK_VERSION);
  options.add_option("--data-dir", arguments.dataFolder, "Folder for the saved progress");
  options.add_option("--size", arguments.size, "Window size, WxH")->capture_default_str();
  options.add_flag("--fullscreen", arguments.fullscreen, "Fill the screen");
  options.add_option("--scene", arguments.scene, "Start in another scene");
  options.add_flag("--verbose", arguments.verbose, "Log more than warnings and errors");
  // This macro returns from the function by itself on a bad option, and also after --help or
  // --version, so Play isn't reached in those cases.
  CLI11_PARSE(options, argc, argv);

  try {
    Play(arguments, extras);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
