/*
 * Carries out the playtest commands: each Run function wraps its work in a callback and gives it
 * to one shared runner. The runner builds the game and the player, starts the wall clock limit,
 * lets the callback fill a JSON report, and then adds the error count and prints it. Errors and
 * the command to repeat go to stderr, so that stdout gets the report line. A run passes only if
 * its callback got to its end and the game gathered no errors.
 */
#include "playtest/verbs.h"

#include <nlohmann/json.hpp>

#include "engine/data/asset_check.h"
#include "playtest/benchmark.h"
#include "playtest/bots/advert_bot.h"
#include "playtest/bots/menu_bot.h"
#include "playtest/menu_bench.h"
#include "playtest/playthrough.h"
#include "playtest/show.h"
#include "playtest/soak.h"
#include "playtest/wall_clock_limit.h"

namespace Playtest {
namespace {

using Report = nlohmann::ordered_json;

constexpr int kSampleFrames = 600;
constexpr std::size_t kMostErrorsShown = 40;
// How much the process may grow between the first lap and the last.
constexpr double kMostGrowthPercent = 5;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

void PrintErrors(const std::vector<std::string>& errors) {
  // Only the printing is capped; the report still counts every error, so 100 errors print 40 lines
  // and report 100.
  for (std::size_t i = 0; i < std::min(errors.size(), kMostErrorsShown); ++i) {
    fmt::print(stderr, "error: {}\n", Log::ForTerminal(errors[i], false));
  }
}

// The game's thread is stuck, or far too slow: this ends the process from the watching thread.
[[noreturn]] void GiveUp(const Request& request, const HeadlessGame& game) {
  // Runs on the limit's thread while the game's own thread may still be busy, so it reads the
  // errors and touches nothing else of the game.
  const auto errors = game.Errors();
  PrintErrors(errors);
  fmt::print(stderr, "The run took over {} s on the wall clock.\nTo repeat: {}\n",
             request.wallClockLimitSeconds, request.commandLine);
  fmt::print("{}\n", Report{{"timed_out", true}, {"errors", errors.size()}}.dump());
  // _Exit runs no destructors and flushes no streams, so the output has to be flushed by hand
  // first. An ordinary exit could wait for the thread that is stuck.
  std::fflush(nullptr);
  std::_Exit(1);
}

// `verb` fills the report and tells whether it got to its end.
bool Run(const Request& request, const std::function<bool(Player&, Report&)>& verb) {
  HeadlessGame game(request.game);
  // Declared after the game so that it is destroyed before it: the watching thread is joined while
  // the game it refers to still exists. Building the game is not covered by the limit.
  const WallClockLimit limit(request.wallClockLimitSeconds, [&] { GiveUp(request, game); });
  if (request.verbose) Log::SetTerminalLevel(Log::Level::Info);
  Player player(game);
  Report report = Report::object();
  // Stays false unless the verb returns true, so a verb that is cut short counts as failed.
  bool finished = false;
  Guarded([&] { finished = verb(player, report); });

  const auto errors = game.Errors();
  PrintErrors(errors);
  const bool passed = finished && errors.empty();
  if (!passed) fmt::print(stderr, "To repeat: {}\n", request.commandLine);
  // Set after the verb has run, so that errors from the whole run are counted, whatever the verb
  // wrote.
  report["errors"] = errors.size();
  fmt::print("{}\n", report.dump());
  return passed;
}

bool PlayLevel(const Request& request, Player& player, Report& report) {
  Playthrough playthrough(
      player, {request.level, request.monkeySeconds, request.monkeyOnMenus, request.shotsFolder});
  bool isUnlocked = true;
  if (request.unlocksByAdvert) {
    // The level has to be entered before anything in it can be unlocked; if entering fails, the
    // advert is not tried.
    isUnlocked = playthrough.EnterLevel() && UnlockByAdvert(player);
    report["advert_unlocked"] = isUnlocked;
  }
  // Plays on even when the unlock failed, so the report still gets its figures; the failure counts
  // in the return value.
  const auto result = playthrough.Finish();
  report["won"] = result.won;
  report["stars_gained"] = result.starsGained;
  report["game_seconds"] = Rounded(result.gameSeconds);
  if (request.monkeySeconds > 0) {
    report["monkey_seconds"] = Rounded(result.monkeySeconds);
    report["visits"] = result.visits;
  }
  if (request.monkeyOnMenus) report["menu_monkey_seconds"] = Rounded(result.menuMonkeySeconds);
  if (!result.won) report["stuck_in"] = result.phase;
  report["interstitials"] = std::ranges::count_if(
      player.Game().Outside().standIns.analytics->EventNames(),
      [](const std::string& event) { return event.starts_with("inter_show_"); });
  return result.won && isUnlocked;
}

// A window's graphics are not measured apart from the rest of its frames.
void WriteFigures(const Benchmark::Figures& figures, bool isInWindow, Report& report) {
  if (!isInWindow) {
    report["update_ms_p50"] = Rounded(figures.updateMsP50);
    report["update_ms_p99"] = Rounded(figures.updateMsP99);
  }
  report["frame_ms_p50"] = Rounded(figures.frameMsP50);
  report["frame_ms_max"] = Rounded(figures.frameMsMax);
  if (!isInWindow) {
    report["draw_calls_max"] = figures.drawCallsMax;
    report["opaque_mpx_p50"] = Rounded(figures.opaqueMpxP50);
    report["blended_mpx_p50"] = Rounded(figures.blendedMpxP50);
  }
  report["load_ms"] = Rounded(figures.loadMs);
  report["peak_rss_mb"] = Rounded(figures.peakRssMb);
}

bool BenchMenusInto(Player& player, Report& report) {
  const MenuFigures figures = BenchMenus(player);
  for (const auto& [screen, screenFigures] : figures.screens) {
    // Indexing creates an entry for each screen, so the same keys can repeat without overwriting
    // one another.
    WriteFigures(screenFigures, player.Game().IsInWindow(), report[screen]);
  }
  return figures.finished;
}

}  // namespace

bool RunCheck(const Request& request) {
  // The callback itself returns true, so the verdict rests on the errors that the runner collects.
  return Run(request, [](Player&, Report&) {
    CheckAssets();
    return true;
  });
}

// bind_front keeps a copy of the request and leaves the player and the report for the runner to
// pass.
bool RunPlay(const Request& request) { return Run(request, std::bind_front(PlayLevel, request)); }

bool RunBench(const Request& request) {
  if (request.benchesMenus) return Run(request, BenchMenusInto);
  return Run(request, [&request](Player& player, Report& report) {
    // Level 0 stands for a sample, which is found by name; any other number is played as a level.
    const bool isSample = request.level == 0;
    // Set up before the sample opens or the level starts. For a sample the condition holds
    // throughout; for a level it holds only while the player is in it.
    Benchmark benchmark(player.Game(), [isSample] { return isSample || IsInLevel(); });
    if (isSample) {
      player.Game().Open(Assets::FromResourceName("samples", request.name));
      player.Wait(kSampleFrames * HeadlessGame::kFrameSeconds);
    }
    // A sample has no ending to reach, so having run its frames is enough; a level must be won.
    const bool finished = isSample || PlayLevel(request, player, report);
    WriteFigures(benchmark.Summarise(), player.Game().IsInWindow(), report);
    return finished;
  });
}

bool RunShow(const Request& request) {
  return Run(request, [&request](Player& player, Report&) {
    Show(player, request.name, request.shotsFolder);
    return true;
  });
}

bool RunSoak(const Request& request) {
  return Run(request, [&request](Player& player, Report& report) {
    if (request.draws) player.Game().DrawEveryFrame();
    const auto laps = Soak(player, request.laps, request.monkeySeconds);
    bool allWon = true;
    for (const LapFigures& lap : laps) {
      report["laps"].push_back({{"won", lap.allWon},
                                {"resident_mb", Rounded(lap.residentMb)},
                                {"heap_mb", Rounded(lap.heapMb)},
                                {"items_owned", lap.itemsOwned},
                                {"stars", lap.stars}});
      allWon = allWon && lap.allWon;
    }
    // From the end of the first lap to the end of the last.
    const auto growth = [&laps](double LapFigures::*figure) {
      // Growth in percent: from 200 MB to 208 MB is 4 and passes, to 212 MB is 6 and fails. With a
      // single lap, first and last are the same and growth is 0.
      return Rounded((laps.back().*figure / (laps.front().*figure) - 1) * 100);
    };
    const double residentGrowth = growth(&LapFigures::residentMb);
    report["resident_growth_percent"] = residentGrowth;
    // The address sanitizer's allocator tells nothing.
    if (laps.front().heapMb > 0) report["heap_growth_percent"] = growth(&LapFigures::heapMb);
    // Heap growth is only reported; resident growth decides, and exactly the limit still passes.
    return allWon && residentGrowth <= kMostGrowthPercent;
  });
}

}  // namespace Playtest
