#include "playtest/playthrough.h"

#include <set>

#include "engine/data/scenes.h"
#include "playtest/bots/advert_bot.h"
#include "playtest/bots/menu_bot.h"
#include "playtest/monkey.h"
#include "playtest/photographer.h"

namespace Playtest {
namespace {

constexpr double kMenuSeconds = 120;
constexpr double kLevelSeconds = 900;
// The bot gets at least this long between two bursts in one phase.
constexpr double kBotTurnSeconds = 1.5;

}  // namespace

struct Playthrough::Extras {
  Extras(Playthrough& owner, std::uint64_t seed)
      : photographer(owner._player.Game(), owner._options.shotsFolder,
                     [&owner] { return owner.Phase(); }),
        monkey(owner._player, ~seed),
        random(seed + 1) {
    monkey.Avoid(kBackButtonName);
  }

  Photographer photographer;
  Monkey monkey;
  RandomGenerator random;
  std::set<std::string> phasesVisited;
  double monkeySeconds = 0;
  double lastBurstEnd = 0;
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
    if (!DealWithAdvert(_player)) act();
  }
  return true;
}

bool Playthrough::EnterLevel() {
  if (_entered) return true;
  _entered = Repeat([this] { StepTowardsLevel(_player, _options.level); }, IsInLevel, kMenuSeconds);
  _starsAtEntry = StarTotal();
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

// Every phase gets a burst as it begins, even when the monkey's time is used up; what is left of
// that time goes into bursts between the bot's moves.
void Playthrough::LetMonkeyPlay() {
  if (_options.monkeySeconds <= 0) return;
  Extras& extras = *_extras;
  const double start = Time::UnscaledNow();
  const auto left = static_cast<float>(_options.monkeySeconds - extras.monkeySeconds);
  const bool isNewPhase = extras.phasesVisited.insert(Phase()).second;
  if (!isNewPhase && (left <= 0 || start - extras.lastBurstEnd < kBotTurnSeconds)) return;

  extras.monkey.Play(extras.random.Range(0.5f, std::max(left / 4, 2.0f)), IsInLevel);
  extras.lastBurstEnd = Time::UnscaledNow();
  extras.monkeySeconds += extras.lastBurstEnd - start;
}

// Nobody touches the back button, so only a win leaves the level.
Playthrough::Result Playthrough::Finish() {
  const bool won =
      PlayUntil([] { return !IsInLevel(); }) && Repeat([] {}, IsAtLevelSelect, kMenuSeconds);
  return {won, StarTotal() - _starsAtEntry, Time::UnscaledNow() - _startTime,
          _extras->monkeySeconds, Phase()};
}

}  // namespace Playtest
