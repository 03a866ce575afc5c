#include "playtest/playthrough.h"

#include <set>

#include "engine/data/scenes.h"
#include "playtest/bots/advert_bot.h"
#include "playtest/bots/menu_bot.h"
#include "playtest/monkey.h"
#include "playtest/photographer.h"
#include "shell/save/user_data.h"

namespace Playtest {
namespace {

constexpr double kMenuSeconds = 120;
constexpr double kLevelSeconds = 900;
// The bot gets at least this long between two bursts in one phase.
constexpr double kBotTurnSeconds = 1.5;

}  // namespace

// A monkey and what it has done so far.
struct Playthrough::Burster {
  Burster(Player& player, std::uint64_t seed) : monkey(player, seed) {
    monkey.Avoid(kBackButtonName);
  }

  Monkey monkey;
  std::set<std::string> phasesVisited;
  double seconds = 0;
  double lastBurstEnd = 0;
};

struct Playthrough::Extras {
  Extras(Playthrough& owner, std::uint64_t seed)
      : photographer(owner._player.Game(), owner._options.shotsFolder,
                     [&owner] { return owner.Phase(); }),
        inLevel(owner._player, ~seed),
        onScreens(owner._player, seed * 3 + 7),
        random(seed + 1) {
    // Another level would be another bot's to play.
    for (int level = 1; level <= kLevelCount; ++level) {
      if (level != owner._options.level) onScreens.monkey.Avoid(TileName(level));
    }
  }

  Photographer photographer;
  Burster inLevel;
  Burster onScreens;
  RandomGenerator random;
};

Playthrough::Playthrough(Player& player, const Options& options)
    : _player(player),
      _options(options),
      _bot(MakeLevelBot(options.level, player.Game().GetOptions().seed)),
      _extras(std::make_shared<Extras>(*this, player.Game().GetOptions().seed)),
      _startTime(Time::UnscaledNow()) {
  if (Scenes::ActiveName().empty()) player.Game().Launch();
}

std::string Playthrough::Phase() const { return IsInLevel() ? _bot->Phase() : MenuPhase(); }

bool Playthrough::Repeat(const std::function<void()>& act, const std::function<bool()>& done,
                         double seconds) {
  for (const double end = Time::UnscaledNow() + seconds; !done(); _player.Wait()) {
    if (Time::UnscaledNow() > end) return false;
    LetMonkeyPlayOnScreens();
    if (!done() && !DealWithAdvert(_player)) act();
  }
  return true;
}

bool Playthrough::EnterLevel() {
  if (_entered) return true;
  // The stars are those that the level select shows as the level is chosen.
  const auto choose = [this] {
    if (IsAtLevelSelect()) _starsAtEntry = StarTotal();
    StepTowardsLevel(_player, _options.level);
  };
  _entered = Repeat(
      choose, [this] { return LevelInPlay() == _options.level; }, kMenuSeconds);
  return _entered;
}

bool Playthrough::PlayUntil(const std::function<bool()>& condition) {
  const auto act = [this] {
    LetMonkeyPlay();
    if (IsInLevel()) _bot->Act(_player);
  };
  return EnterLevel() &&
         Repeat(
             act, [&] { return !IsInLevel() || condition(); },
             kLevelSeconds + _options.monkeySeconds) &&
         condition();
}

bool Playthrough::PlayUntilPhase(const std::string& phase) {
  return PlayUntil([&] { return Phase() == phase; });
}

void Playthrough::LetMonkeyPlay() {
  if (_options.monkeySeconds > 0) Burst(_extras->inLevel, Phase(), IsInLevel);
}

// On a menu, or on an advert screen wherever it comes up, for as long as that screen shows.
void Playthrough::LetMonkeyPlayOnScreens() {
  if (_options.monkeySeconds <= 0 || !_options.monkeyOnMenus) return;
  const bool inLevel = IsInLevel();
  const std::string screen = inLevel ? AdvertPhase() : MenuPhase();
  if (screen.empty()) return;
  Burst(_extras->onScreens, screen, [inLevel, screen] {
    return IsInLevel() == inLevel && (inLevel ? AdvertPhase() : MenuPhase()) == screen;
  });
}

// Every phase gets a burst as it begins, even when the monkey's time is used up; what is left of
// that time goes into bursts between the bot's moves.
void Playthrough::Burst(Burster& burster, const std::string& phase,
                        const std::function<bool()>& goOn) {
  const double start = Time::UnscaledNow();
  const auto left = static_cast<float>(_options.monkeySeconds - burster.seconds);
  const bool isNewPhase = burster.phasesVisited.insert(phase).second;
  if (!isNewPhase && (left <= 0 || start - burster.lastBurstEnd < kBotTurnSeconds)) return;

  burster.monkey.Play(_extras->random.Range(0.5f, std::max(left / 4, 2.0f)), goOn);
  burster.lastBurstEnd = Time::UnscaledNow();
  burster.seconds += burster.lastBurstEnd - start;
}

// Nobody touches the back button, so only a win leaves the level.
Playthrough::Result Playthrough::Finish() {
  const bool won = PlayUntil([] { return !IsInLevel(); }) && [this] {
    _extras->onScreens.monkey.Avoid(TileName(_options.level));
    return Repeat([this] { StepTowardsLevelSelect(_player); }, IsAtLevelSelect, kMenuSeconds);
  }();
  return {won,
          StarTotal() - _starsAtEntry,
          Time::UnscaledNow() - _startTime,
          _extras->inLevel.seconds,
          _extras->onScreens.seconds,
          Phase()};
}

}  // namespace Playtest
