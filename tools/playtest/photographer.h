#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "playtest/headless_game.h"

namespace Playtest {

// While it lives, saves a picture shortly after each change of phase and one every few seconds,
// one of each picker as soon as it stands open, and lists in reach.txt what a finger could not use
// in each picture.
class Photographer : public Object {
 public:
  Photographer(HeadlessGame& game, std::filesystem::path folder,
               std::function<std::string()> phase);

 private:
  struct OpenPicker {
    Ref<SceneObject> picker;
    Rect bounds;
    bool taken = false;
  };

  void Watch();
  void WatchPickers();
  void Take(const std::string& what);

  HeadlessGame& _game;
  std::filesystem::path _folder;
  std::function<std::string()> _phase;
  std::string _lastPhase;
  double _due = 0;
  int _count = 0;
  std::vector<OpenPicker> _openPickers;
};

}  // namespace Playtest
