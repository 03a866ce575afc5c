#include "playtest/playthrough.h"

#include <set>

#include "engine/data/scenes.h"
#include "playtest/bots/advert_bot.h"
#include "playtest/bots/menu_bot.h"
#include "playtest/level_ending.h"
#include "playtest/monkey.h"
#include "playtest/photographer.h"
#include "shell/save/user_data.h"

namespace Playtest {
namespace {

constexpr double kMenuSeconds = 120;
constexpr double kLevelSeconds = 900;
// The bot gets at least this long between two bursts in one phase.
constexpr double kBotTurnSeconds = 1.5;
// From a tap on the back arrow to the level's scene being gone.
constexpr double kBackLeavesWithinSeconds = 2;

}  // namespace

// A monkey and what it has done so far.
struct Playthrough::Burster {
  Burster(Player& player, std::uint64_t seed) : monkey(player, seed) {}

  Monkey monkey;
  std::set<std::string> phasesVisited;
  double seconds = 0;
  double lastBurstEnd = 0;
};

struct Playthrough::Extras {
  Extras(Playthrough& owner, std::uint64_t seed)
      : photographer(owner._player.Game(), owner._options.shotsFolder,
                     [&owner] { return owner.Phase(); }),
        ending(owner._player.Game()),
        inLevel(owner._player, ~seed),
        onScreens(owner._player, seed * 3 + 7),
        random(seed + 1) {
    inLevel.monkey.TapNowAndThen(kBackButtonName);
    // The level's advert screens cover it.
    onScreens.monkey.Avoid(kBackButtonName);
    // Another level would be another bot's to play.
    for (int level = 1; level <= kLevelCount; ++level) {
      if (level != owner._options.level) onScreens.monkey.Avoid(TileName(level));
    }
  }

  Photographer photographer;
  LevelEnding ending;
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
  if (_entered) BeginVisit();
  return _entered;
}

// Each visit gets a bot of its own, since a bot remembers the one it played.
void Playthrough::BeginVisit() {
  if (++_visits > 1)
    _bot = MakeLevelBot(_options.level, _player.Game().GetOptions().seed + _visits);
  _extras->ending.Forget();
}

bool Playthrough::PlayUntil(const std::function<bool()>& condition) {
  const auto act = [this] {
    LetMonkeyPlay();
    if (!IsInLevel()) return;
    _lastLevelPhase = _bot->Phase();
    // The monkey's back arrow may take the level away in the middle of the bot's move, and with
    // it what the bot was holding on to.
    try {
      _bot->Act(_player);
    } catch (const std::exception&) {
      if (IsInLevel()) throw;
    }
  };
  const auto doneOrLeft = [&] { return !IsInLevel() || condition(); };
  while (EnterLevel() && Repeat(act, doneOrLeft, kLevelSeconds + _options.monkeySeconds)) {
    if (IsInLevel() || !WasSentBackByMonkey()) return condition();
    _entered = false;
  }
  return false;
}

// Left without its win, soon after a tap of the monkey's reached the back arrow.
bool Playthrough::WasSentBackByMonkey() const {
  const auto tapped = _extras->inLevel.monkey.LastTapNowAndThen();
  const auto left = _extras->ending.LeftAt();
  return !_extras->ending.WasWon() && tapped && left && *left >= *tapped &&
         *left - *tapped <= kBackLeavesWithinSeconds;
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

Playthrough::Result Playthrough::Finish() {
  const bool left = PlayUntil([] { return !IsInLevel(); });
  const bool wonLevel = left && _extras->ending.WasWon();
  // Won or not, a level ends at the level select.
  const bool isBack = left && [this] {
    _extras->onScreens.monkey.Avoid(TileName(_options.level));
    return Repeat([this] { StepTowardsLevelSelect(_player); }, IsAtLevelSelect, kMenuSeconds);
  }();
  const bool won = wonLevel && isBack;
  return {won,
          StarTotal() - _starsAtEntry,
          _visits,
          Time::UnscaledNow() - _startTime,
          _extras->inLevel.seconds,
          _extras->onScreens.seconds,
          left && !wonLevel ? "left_without_win_in_" + _lastLevelPhase : Phase()};
}

}  // namespace Playtest
