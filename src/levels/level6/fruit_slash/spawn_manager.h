#pragma once

#include "engine/prelude.h"
#include "levels/level6/fruit_slash/object_pooler.h"

namespace FruitSlash {

// Throws its pooler's targets in endless waves, from the first time it is shown until its routines
// are stopped. The pool list holds the woods first, then the bee nest, then the timer wood.
class SpawnManager : public Component {
 public:
  enum class State { Horizontal, Vertical };
  enum class Side { Left, Right };

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  void StopSpawn() { StopAllRoutines(); }

  Ref<ObjectPooler> targetsPooler;
  int minTargetsInAllAtOnce = 3;
  int maxTargetsInAllAtOnce = 6;
  int minTargetsInOneByOne = 3;
  int maxTargetsInOneByOne = 8;
  float minSpawnRateInAllAtOnce = 1;
  float maxSpawnRateInAllAtOnce = 4;
  float minSpawnRateInOneByOne = 0.05f;
  float maxSpawnRateInOneByOne = 1.5f;
  float maxVerticalForce = 14;
  float minVerticalForce = 8;
  float maxHorizontalForce = 5;
  float maxTorque = 10;

 protected:
  void Start() override;

 private:
  Routine SpawnWaves();
  Routine AllAtOnceWave();
  Routine OneByOneWave();
  // Makes the target whole and pushes it up.
  void Lift(Ref<Target> target, float verticalForce);
  void Spin(Ref<Target> target);

  State _state = State::Horizontal;
  Side _side = Side::Left;
  int _timerGotCount = 0;
};

std::vector<std::string_view> EnumNames(SpawnManager::State);
std::vector<std::string_view> EnumNames(SpawnManager::Side);

}  // namespace FruitSlash
