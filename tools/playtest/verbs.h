#pragma once

#include <string>

#include "playtest/headless_game.h"

namespace Playtest {

struct Request {
  HeadlessGame::Options game;
  int level = 0;
  float monkeySeconds = 0;
  bool unlocksByAdvert = false;
  bool monkeyOnMenus = false;
  bool benchesMenus = false;
  int laps = 3;
  bool draws = false;
  std::string name;
  std::string shotsFolder;
  bool verbose = false;
  // On the machine's clock; a run that is not over by then fails.
  double wallClockLimitSeconds = 600;
  std::string commandLine;
};

// Each prints its errors and then one line of JSON, and tells whether all went well.
bool RunCheck(const Request& request);
bool RunPlay(const Request& request);
bool RunBench(const Request& request);
bool RunShow(const Request& request);
bool RunSoak(const Request& request);

}  // namespace Playtest
