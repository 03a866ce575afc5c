#pragma once

#include "engine/prelude.h"

namespace ParticleRunning {

class ObjectPooler;

// Releases an obstacle every one to two seconds, now and then the wing, until the level needs no
// more.
class SpawnManager : public Component {
 public:
  // The newest spawner takes the slot.
  static inline Ref<SpawnManager> Ins;

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  bool AllowedSpawnWing() const { return _allowedSpawnWing; }
  bool IsDone() const { return _isDone; }
  void SetIsDone(bool done) { _isDone = done; }

  Ref<ObjectPooler> targetsPooler;
  float minSpawnRateInOneAtOnce = 1;
  float maxSpawnRateInOneAtOnce = 2;

 protected:
  void Awake() override { Ins = this; }
  void Start() override;

 private:
  static constexpr float _countDownTimeForSpawnWingDefault = 8;

  Routine SelectSpawnOption();
  Routine SpawnOneAtOnce();
  Routine CountDownTimeForWingSpawning();
  void StartCountDownTime();
  void SpawnWing(int wingPool);

  float _countDownTimeForSpawnWing = _countDownTimeForSpawnWingDefault;
  bool _allowedSpawnWing = false;
  bool _isDone = false;
};

}  // namespace ParticleRunning
