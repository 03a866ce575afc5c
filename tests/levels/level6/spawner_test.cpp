/*
 * Runs a spawner built from YAML text, apart from the level, and checks its throws, its pools and
 * the bounds it refuses to load. Waves shows the spawner, steps the game for the given time and
 * groups the throws by the frame in which they are first seen. The horizontal state throws several
 * targets at once, the vertical state one at a time. The spawner is created hidden, so nothing is
 * thrown until a test shows it.
 */
#include <map>
#include <set>

#include "engine/physics/rigidbody.h"
#include "levels/level6/fruit_slash/spawn_manager.h"
#include "support/game_test.h"

namespace {

using FruitSlash::ObjectPooler;
using FruitSlash::Target;

// A spawner with two woods, a bee nest and a timer wood, on a hidden object.
std::string SpawnerYaml(const std::string& bounds, int woodCopies = 4) {
  // The bounds are pasted into the SpawnManager's map, so they must be written as comma-separated
  // "key: value" pairs. The pools keep the order given here, which makes index 0 the oak, the one
  // pool whose size woodCopies sets.
  return R"(
name: Spawner
active: false
rect: {pos: [-100, -820]}
components:
  FruitSlash.ObjectPooler:
    _removeObjectsParent: .
    _pooledObjects:
      - {_prefab: levels/level6/targets/oak, _size: )" +
         std::to_string(woodCopies) + R"(}
      - {_prefab: levels/level6/targets/birch, _size: 4}
      - {_prefab: levels/level6/targets/beenest, _size: 3}
      - {_prefab: levels/level6/targets/clockwood, _size: 3}
  FruitSlash.SpawnManager: {targetsPooler: ., )" +
         bounds + "}";
}

class Level6Spawner : public GameTest {
 protected:
  // The sounds come from the game's first scene.
  void SetUp() override {
    game().Launch();
    Step(5);
  }

  // One target as first seen in flight. The velocity is read after the step that threw it, so
  // gravity may already have taken a little off.
  struct Throw {
    std::string kind;
    Vec3 from;
    Vec2 velocity;
  };

  // Shows the spawner and notes, frame by frame, the targets it throws.
  std::vector<std::vector<Throw>> Waves(const std::string& bounds, float seconds) {
    const auto spawner = Spawn(SpawnerYaml(bounds, 8));
    spawner->Show();
    std::map<const SceneObject*, Vec3> lastThrow;
    std::vector<std::vector<Throw>> waves;
    for (float time = 0; time < seconds; time += Playtest::HeadlessGame::kFrameSeconds) {
      Step();
      std::vector<Throw> thrown;
      for (const auto& target : spawner->Children()) {
        const Vec3 from = target->GetComponent<Target>()->DefaultPos();
        // A changed start position marks a new throw; a copy still in flight keeps its old one and
        // is skipped. A copy not noted before compares against a zero vector, which no start at y
        // = -8.2 equals.
        if (!target->IsActive() || lastThrow[target.Get()] == from) continue;
        lastThrow[target.Get()] = from;
        thrown.push_back({target->Name(), from, target->GetComponent<Rigidbody2D>()->velocity});
      }
      // Frames without a throw add nothing, so a wave holds at least one throw and front() is
      // valid on it.
      if (!thrown.empty()) waves.push_back(thrown);
    }
    return waves;
  }
};

TEST_F(Level6Spawner, AllAtOnceWavesShareTheirLiftAndPushOneWay) {
  const auto waves = Waves(
      "_state: Horizontal, _side: Left, minSpawnRateInAllAtOnce: 0.2, maxSpawnRateInAllAtOnce: 0.4,"
      "maxHorizontalForce: 4, minVerticalForce: 10, maxVerticalForce: 12",
      60);
  // Even with the longest wait, 0.4 s, 60 s leave room for about 150 waves.
  ASSERT_GT(waves.size(), 100u);
  int timerWoods = 0;
  std::set<std::size_t> sizes;
  for (const auto& wave : waves) {
    sizes.insert(wave.size());
    for (const Throw& thrown : wave) {
      timerWoods += thrown.kind == "ClockWood";
      // A copy taken again in flight starts afresh.
      EXPECT_NEAR(thrown.velocity.y, wave.front().velocity.y, 1e-3f);
      EXPECT_GE(thrown.velocity.y, 10 - 0.1f);
      EXPECT_LE(thrown.velocity.y, 12);
      EXPECT_GE(thrown.velocity.x, 3);
      EXPECT_LE(thrown.velocity.x, 4);
      // The spawner's rect position of -100, -820 is -1, -8.2 in world units, so the starts spread
      // from x = -4 to 4.1 around it.
      EXPECT_FLOAT_EQ(thrown.from.y, -8.2f);
      EXPECT_GE(thrown.from.x, -1 - 3);
      EXPECT_LE(thrown.from.x, -1 + 5.1f);
    }
  }
  // Comparing whole sets demands that waves of three, four and five all occur and that no other
  // size does.
  EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4, 5}));
  // Over the whole minute this state throws exactly two timer woods, while the vertical state
  // below goes beyond that.
  EXPECT_EQ(timerWoods, 2);
}

TEST_F(Level6Spawner, OneByOneWavesThrowTimerWoodsWithoutLimit) {
  const auto waves = Waves(
      "_state: Vertical, minSpawnRateInOneByOne: 0.05, maxSpawnRateInOneByOne: 0.1,"
      "minVerticalForce: 10, maxVerticalForce: 12",
      60);
  ASSERT_GT(waves.size(), 500u);
  int timerWoods = 0;
  for (const auto& wave : waves) {
    EXPECT_EQ(wave.size(), 1u);
    EXPECT_EQ(wave.front().velocity.x, 0);
    timerWoods += wave.front().kind == "ClockWood";
  }
  EXPECT_GT(timerWoods, 2);
}

TEST_F(Level6Spawner, PoolsHandOutTheirCopiesInStrictRotation) {
  const auto spawner = Spawn(SpawnerYaml("_state: Vertical", 2));
  spawner->Show();
  // Stopped at once, so that no wave takes copies between the calls below.
  spawner->GetComponent<FruitSlash::SpawnManager>()->StopSpawn();
  Step();
  auto& pooler = *spawner->GetComponent<ObjectPooler>();
  const Ref<Target> first = pooler.GetFromPool(0);
  const Ref<Target> second = pooler.GetFromPool(0);
  const Vec3 firstSpawn = first->DefaultPos();
  EXPECT_NE(first, second);
  // With two copies the third call gets the first one again, although nothing was handed back, and
  // gives it a new start position.
  EXPECT_EQ(pooler.GetFromPool(0), first);
  EXPECT_NE(first->DefaultPos(), firstSpawn);
  EXPECT_EQ(PositionOf(first), first->DefaultPos());
  // Counts the pools, not the copies in them, of which there are 2 + 4 + 3 + 3 = 12.
  EXPECT_EQ(pooler.PoolSize(), 4);
}

// The wave loop never ends, so bounds with which it would never wait must not load.
TEST_F(Level6Spawner, BoundsThatNeverWaitAreADataError) {
  // Each entry breaks one rule: a zero wait in either state, a wave that may hold no targets, a
  // minimum above its maximum, a negative torque.
  for (const char* bounds :
       {"_state: Horizontal, minSpawnRateInAllAtOnce: 0, maxSpawnRateInAllAtOnce: 0",
        "_state: Vertical, minSpawnRateInOneByOne: 0, maxSpawnRateInOneByOne: 0",
        "_state: Vertical, minTargetsInOneByOne: 0, maxTargetsInOneByOne: 1",
        "_state: Horizontal, minSpawnRateInAllAtOnce: 3, maxSpawnRateInAllAtOnce: 1",
        "_state: Vertical, maxTorque: -1"}) {
    EXPECT_ANY_THROW(Spawn(SpawnerYaml(bounds))) << bounds;
  }
  // A pool without copies is refused as well.
  EXPECT_ANY_THROW(Spawn(SpawnerYaml("_state: Vertical", 0)));
}

}  // namespace
