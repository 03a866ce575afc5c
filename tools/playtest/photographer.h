#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "playtest/headless_game.h"

namespace Playtest {

// While it lives, saves a picture shortly after each change of phase and one every few seconds,
// and lists in reach.txt what a finger could not use in each picture.
class Photographer : public Object {
 public:
  Photographer(HeadlessGame& game, std::filesystem::path folder,
               std::function<std::string()> phase);

 private:
  void Watch();

  HeadlessGame& _game;
  std::filesystem::path _folder;
  std::function<std::string()> _phase;
  std::string _lastPhase;
  double _due = 0;
  int _count = 0;
};

}  // namespace Playtest
