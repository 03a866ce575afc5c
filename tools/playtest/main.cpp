/*
 * Turns the command line into one Request and hands it to the function for the chosen verb. The
 * options are bound to the request's fields, so parsing fills them in directly; only the screen
 * size is read as text and converted afterwards. The exit status is 0 when the verb reports
 * success, and 1 when it reports failure or throws.
 */
#include <CLI/CLI.hpp>

#include "app/screen_size.h"
#include "playtest/verbs.h"
#include "shell/save/user_data.h"

int main(int argc, char** argv) {
  using namespace Playtest;

  Request request;
  // Joined with plain spaces and no quoting, so an argument that holds a space looks like two
  // here.
  for (int i = 0; i < argc; ++i) request.commandLine += std::string(i > 0 ? " " : "") + argv[i];
  std::string size = "1920x1080";

  CLI::App options("Runs the game with no window, on a simulated clock, or in a real one.");
  // Exactly one verb must be given. Falling through lets the shared options stand after the verb
  // too, as in "play --level 3 --seed 5". It is set before the verbs are added, because each takes
  // the setting over when it is created.
  options.require_subcommand(1)->fallthrough();
  options.add_option("--seed", request.game.seed, "The same seed gives the same run");
  options.add_option("--size", size, "Screen size, WxH");
  options.add_option("--data-dir", request.game.dataFolder,
                     "Persistent folder; else a temporary one");
  options.add_flag("--verbose", request.verbose, "Show the game's log");
  options
      .add_option("--time-limit", request.wallClockLimitSeconds,
                  "Seconds on the machine's clock after which the run fails")
      ->capture_default_str();

  auto* check = options.add_subcommand("check", "Load every asset and resolve every name");

  auto* play = options.add_subcommand("play", "Play a level from launch to the level select");
  play->add_option("--level", request.level)->required()->check(CLI::Range(1, kLevelCount));
  play->add_option("--monkey", request.monkeySeconds, "Seconds of random input to mix in");
  play->add_flag("--menus", request.monkeyOnMenus,
                 "The monkey also plays over the menus and advert screens");
  play->add_option("--shots", request.shotsFolder, "Folder for pictures");
  play->add_flag("--advert-unlock", request.unlocksByAdvert,
                 "First unlock an item by watching an advert");
  play->add_flag("--window", request.game.inWindow,
                 "In a real window on the real clock, with input through the window system");

  auto* bench = options.add_subcommand("bench", "Time a level or a sample, with drawing on");
  // The group demands exactly one of its options, so a bench run has a level, a sample or the
  // menus as its subject, never two of them.
  auto* subject = bench->add_option_group("subject")->require_option(1);
  subject->add_option("--level", request.level)->check(CLI::Range(1, kLevelCount));
  subject->add_option("--sample", request.name);
  subject->add_flag("--menus", request.benchesMenus,
                    "The intro video, bus ride, title and level select, each on its own");
  bench->add_flag("--window", request.game.inWindow,
                  "In a real window on the real clock: whole frames, loads and memory only");

  auto* soak = options.add_subcommand("soak", "Play every level lap after lap in one run");
  soak->add_option("--laps", request.laps)->check(CLI::Range(2, 100));
  soak->add_flag("--draw", request.draws, "Draw every frame, so that pictures are held too");
  soak->add_option("--monkey", request.monkeySeconds, "Seconds of random input in each level");

  auto* show = options.add_subcommand("show", "Picture a scene, sample, template or skeleton");
  show->add_option("name", request.name)->required();
  show->add_option("--shots", request.shotsFolder, "Folder for pictures")->required();

  // Returns from main on a bad argument or a request for help, with the library's own exit code,
  // so what follows sees only arguments that passed the checks.
  CLI11_PARSE(options, argc, argv);
  try {
    // Done inside the try block, so that an exception over the size is printed like one from the
    // run itself.
    request.game.size = App::ParseScreenSize(size);
    if (request.game.inWindow) request.game.pace = Engine::Pace::Free;
    // A subcommand converts to true when it was given. One verb is required, so show needs no
    // test: it is what remains.
    const auto run = *check   ? RunCheck
                     : *play  ? RunPlay
                     : *bench ? RunBench
                     : *soak  ? RunSoak
                              : RunShow;
    return run(request) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
