#pragma once

#include <filesystem>

#include "playtest/bots/level_bot.h"

namespace Playtest {

// One visit to a level: from launch or from the level select, through the level, and back.
class Playthrough {
 public:
  struct Options {
    int level = 1;
    float monkeySeconds = 0;
    // The monkey also plays over the menus and the advert screens, for as long again.
    bool monkeyOnMenus = false;
    // Empty for no pictures.
    std::filesystem::path shotsFolder;
  };

  struct Result {
    // The level ended through its own win, and the level select was reached again.
    bool won = false;
    // In the last visit to the level.
    int starsGained = 0;
    // One more for each time the monkey took the level back to the level select.
    int visits = 0;
    double gameSeconds = 0;
    double monkeySeconds = 0;
    double menuMonkeySeconds = 0;
    // Where it ended; for a level left without its win, the last phase that the bot saw in it.
    std::string phase;
  };

  // Launches the game unless it is running.
  Playthrough(Player& player, const Options& options);

  // Each gives false when it did not get there in time.
  bool EnterLevel();
  // Lets the bot play, with the monkey if there is one, while the level lasts. When the monkey's
  // back arrow ends the level, the bot enters it again and plays on.
  bool PlayUntil(const std::function<bool()>& condition);
  bool PlayUntilPhase(const std::string& phase);
  // Does whatever is left.
  Result Finish();

  std::string Phase() const;

 private:
  struct Extras;
  struct Burster;

  bool Repeat(const std::function<void()>& act, const std::function<bool()>& done, double seconds);
  void LetMonkeyPlay();
  void LetMonkeyPlayOnScreens();
  void Burst(Burster& burster, const std::string& phase, const std::function<bool()>& goOn);
  void BeginVisit();
  bool WasSentBackByMonkey() const;

  Player& _player;
  Options _options;
  std::unique_ptr<LevelBot> _bot;
  std::shared_ptr<Extras> _extras;
  double _startTime;
  int _starsAtEntry = 0;
  int _visits = 0;
  std::string _lastLevelPhase;
  bool _entered = false;
};

}  // namespace Playtest
