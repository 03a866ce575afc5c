/*
 * Throws targets from the pooler in endless waves, whose form is set by _state. A horizontal
 * spawner waits once and then throws a whole group sideways; a vertical one waits before each
 * target and throws it straight up. Every throw takes a target from a pool, resets and lifts it,
 * then spins it. The order of the pool list matters, since the nest and the timer wood are found
 * by counting back from its end.
 */
#include "levels/level6/fruit_slash/spawn_manager.h"

#include "shell/audio/audio_manager.h"

namespace FruitSlash {
namespace {

// One draw in this many picks the bee nest, and one more the timer wood.
constexpr int kAllAtOnceDraws = 22;
constexpr int kOneByOneDraws = 23;
// Limits the all-at-once waves only; one-by-one waves neither check nor raise the count.
constexpr int kTimerWoodsPerSpawner = 2;

void Expect(bool condition, const std::string& what) {
  if (!condition) throw std::invalid_argument(what);
}

}  // namespace

// The names stand in the order in which the enum declares its values.
std::vector<std::string_view> EnumNames(SpawnManager::State) { return {"Horizontal", "Vertical"}; }
std::vector<std::string_view> EnumNames(SpawnManager::Side) { return {"Left", "Right"}; }

void SpawnManager::Describe(Fields& fields) {
  fields.Required("targetsPooler", targetsPooler);
  fields.Optional("minTargetsInAllAtOnce", minTargetsInAllAtOnce);
  fields.Optional("maxTargetsInAllAtOnce", maxTargetsInAllAtOnce);
  fields.Optional("minTargetsInOneByOne", minTargetsInOneByOne);
  fields.Optional("maxTargetsInOneByOne", maxTargetsInOneByOne);
  fields.Optional("minSpawnRateInAllAtOnce", minSpawnRateInAllAtOnce);
  fields.Optional("maxSpawnRateInAllAtOnce", maxSpawnRateInAllAtOnce);
  fields.Optional("minSpawnRateInOneByOne", minSpawnRateInOneByOne);
  fields.Optional("maxSpawnRateInOneByOne", maxSpawnRateInOneByOne);
  fields.Optional("maxVerticalForce", maxVerticalForce);
  fields.Optional("minVerticalForce", minVerticalForce);
  fields.Optional("maxHorizontalForce", maxHorizontalForce);
  fields.Optional("maxTorque", maxTorque);
  fields.Optional("_state", _state);
  fields.Optional("_side", _side);
}

// The wave loop runs forever, so bounds with which no wave ever waits would stall the game.
void SpawnManager::OnFieldsBound() {
  for (const float value : {minSpawnRateInAllAtOnce, maxSpawnRateInAllAtOnce,
                            minSpawnRateInOneByOne, maxSpawnRateInOneByOne, maxVerticalForce,
                            minVerticalForce, maxHorizontalForce, maxTorque}) {
    Expect(value >= 0, "expected every bound to be 0 or more");
  }
  Expect(minTargetsInAllAtOnce >= 0 && minTargetsInOneByOne >= 0,
         "expected every bound to be 0 or more");
  Expect(minVerticalForce <= maxVerticalForce, "expected minVerticalForce <= maxVerticalForce");
  if (_state == State::Horizontal) {
    Expect(minSpawnRateInAllAtOnce <= maxSpawnRateInAllAtOnce && maxSpawnRateInAllAtOnce > 0,
           "expected all-at-once waves to wait: 0 <= min <= max and max > 0");
    // Woods are drawn from the pools before the last two, so with fewer than three pools there
    // would be none to draw.
    Expect(targetsPooler->PoolSize() >= 3,
           "expected the pool list to hold woods, a bee nest and a timer wood");
  } else {
    Expect(minSpawnRateInOneByOne <= maxSpawnRateInOneByOne && maxSpawnRateInOneByOne > 0,
           "expected one-by-one waves to wait: 0 <= min <= max and max > 0");
    // The upper bound of a whole-number range is left out: 0 to 1 would yield only 0, and as these
    // waves wait once per target, an empty one does not wait at all.
    Expect(minTargetsInOneByOne > 0 || maxTargetsInOneByOne > 1,
           "expected one-by-one waves that can hold a target");
    Expect(targetsPooler->PoolSize() >= 1, "expected at least one pool");
  }
}

void SpawnManager::Start() {
  _timerGotCount = 0;
  StartRoutine(SpawnWaves());
}

Routine SpawnManager::SpawnWaves() {
  for (;;) {
    if (_state == State::Horizontal) {
      co_yield AllAtOnceWave();
    } else {
      co_yield OneByOneWave();
    }
  }
}

Routine SpawnManager::AllAtOnceWave() {
  const float wait = Random::Range(minSpawnRateInAllAtOnce, maxSpawnRateInAllAtOnce);
  // The wait comes before the count is drawn, so even a wave of no targets takes time.
  co_yield Seconds(wait);
  const int count = Random::Range(minTargetsInAllAtOnce, maxTargetsInAllAtOnce);
  const std::string side = _side == Side::Left ? "LEFT" : "RIGHT";
  // Drawn once for the wave, so its targets rise with the same push and differ only in sideways
  // force and spin.
  const float verticalForce = Random::Range(minVerticalForce, maxVerticalForce);
  for (int i = 0; i < count; ++i) {
    const int n = targetsPooler->PoolSize();
    const int draw = Random::Range(0, kAllAtOnceDraws);
    int pool = 0;
    // Draws run from 0 to 21. With five pools, 21 takes the nest in pool 3, 20 takes the timer
    // wood in pool 4, and the rest take a wood from pools 0 to 2. Once two timer woods have been
    // thrown, 20 gives an ordinary wood as well.
    if (draw == kAllAtOnceDraws - 1) {
      pool = n - 2;
      AudioManager::PlayBeeSoundSound();
    } else if (draw == kAllAtOnceDraws - 2 && _timerGotCount < kTimerWoodsPerSpawner) {
      pool = n - 1;
      // Counts timer woods thrown, whether or not they are cut, and is reset only in Start.
      ++_timerGotCount;
    } else {
      pool = Random::Range(0, n - 2);
    }
    const Ref<Target> target = targetsPooler->GetFromPool(pool);
    Lift(target, verticalForce);
    target->AddRandomHorizontalForce(maxHorizontalForce, side);
    Spin(target);
  }
}

Routine SpawnManager::OneByOneWave() {
  const int count = Random::Range(minTargetsInOneByOne, maxTargetsInOneByOne);
  for (int i = 0; i < count; ++i) {
    const float wait = Random::Range(minSpawnRateInOneByOne, maxSpawnRateInOneByOne);
    co_yield Seconds(wait);
    const int n = targetsPooler->PoolSize();
    const int draw = Random::Range(0, kOneByOneDraws);
    // With five pools, a draw of 21 out of 0 to 22 takes the timer wood in pool 4; other draws
    // choose evenly among pools 0 to 3, so here the nest is as likely as any one wood.
    const int pool = draw == kOneByOneDraws - 2 ? n - 1 : Random::Range(0, n - 1);
    const Ref<Target> target = targetsPooler->GetFromPool(pool);
    Lift(target, Random::Range(minVerticalForce, maxVerticalForce));
    Spin(target);
  }
}

void SpawnManager::Lift(Ref<Target> target, float verticalForce) {
  // The reset has to come before any push, because it clears the velocity and spin and moves the
  // target back to its start.
  target->ResetForces();
  target->MyRigidbody()->AddImpulse({0, verticalForce});
}

void SpawnManager::Spin(Ref<Target> target) {
  target->MyRigidbody()->AddTorqueImpulse(Random::Range(-maxTorque, maxTorque));
}

}  // namespace FruitSlash
