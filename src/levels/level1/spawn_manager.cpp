/*
 * Runs two routines from Start. One waits a random time and releases an obstacle, over and over;
 * the other counts down until a wing may be drawn. They meet in _allowedSpawnWing, which the
 * countdown opens and a released wing closes. Once _isDone is set, the first goes on waiting but
 * releases nothing.
 */
#include "levels/level1/spawn_manager.h"

#include <stdexcept>

#include "levels/level1/object_pooler.h"

namespace ParticleRunning {
namespace {

// Seconds of real time after a wing before the gate starts counting again.
constexpr float kWingCoolDown = 8;

}  // namespace

void SpawnManager::Describe(Fields& fields) {
  fields.Required("targetsPooler", targetsPooler);
  fields.Optional("minSpawnRateInOneAtOnce", minSpawnRateInOneAtOnce);
  fields.Optional("maxSpawnRateInOneAtOnce", maxSpawnRateInOneAtOnce);
}

void SpawnManager::OnFieldsBound() {
  if (minSpawnRateInOneAtOnce < 0 || maxSpawnRateInOneAtOnce < 0) {
    throw std::invalid_argument("The spawn rates must not be negative");
  }
}

void SpawnManager::Start() {
  _allowedSpawnWing = false;
  _isDone = false;
  _countDownTimeForSpawnWing = _countDownTimeForSpawnWingDefault;
  StartRoutine(SelectSpawnOption());
  StartCountDownTime();
}

Routine SpawnManager::SelectSpawnOption() {
  while (true) co_yield SpawnOneAtOnce();
}

Routine SpawnManager::SpawnOneAtOnce() {
  const float wait = Random::Range(minSpawnRateInOneAtOnce, maxSpawnRateInOneAtOnce);
  co_yield Seconds(wait);
  // Tested after the wait, so a release already pending when the run closes is dropped.
  if (_isDone) co_return;
  const int pools = targetsPooler->PoolSize();
  // Once open, each release has an even chance of being the wing. With 4 pools the wing is pool 3
  // and ordinary draws take 0 to 2.
  if (_allowedSpawnWing && Random::Range(0, 2) == 0) {
    SpawnWing(pools - 1);
    co_return;
  }
  // With a single pool this is pool 0, which is then the wing's, too.
  targetsPooler->GetFromPool(Random::Range(0, pools - 1));
}

void SpawnManager::SpawnWing(int wingPool) {
  targetsPooler->GetFromPool(wingPool);
  _allowedSpawnWing = false;
  _countDownTimeForSpawnWing = _countDownTimeForSpawnWingDefault;
  Delay(this, kWingCoolDown, [this] { StartCountDownTime(); });
}

void SpawnManager::StartCountDownTime() { StartRoutine(CountDownTimeForWingSpawning()); }

// Counts one per frame: from 8, the eighth pass reaches 0 and opens the gate.
Routine SpawnManager::CountDownTimeForWingSpawning() {
  while (!_allowedSpawnWing) {
    --_countDownTimeForSpawnWing;
    if (_countDownTimeForSpawnWing <= 0) {
      _allowedSpawnWing = true;
      _countDownTimeForSpawnWing = _countDownTimeForSpawnWingDefault;
    }
    co_yield NextFrame{};
  }
}

}  // namespace ParticleRunning
