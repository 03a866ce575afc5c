/*
 * Takes obstacles from the pool of a running level and checks that used copies come back as good
 * as new. An obstacle starts at its spawn point, travels towards the skier and turns inactive once
 * recycled. The pool goes round its copies, three of each kind used here, so a test asks three
 * times more to see the first again. That count holds only while nothing else takes from the pool.
 */
#include "levels/level1/object_pooler.h"
#include "levels/level1/target.h"
#include "ski_run_test.h"

namespace {

class Level1Obstacles : public SkiRunTest {
 protected:
  Level1Obstacles() { StartQuietRun(); }

  static ParticleRunning::ObjectPooler& Pool() {
    return *Named<ParticleRunning::ObjectPooler>("Obstacles");
  }

  static std::vector<Vec3> FruitPlaces(ParticleRunning::Target& target) {
    std::vector<Vec3> places;
    // Places are local to the trail, so they can be compared wherever the trail is on the slope.
    for (const auto& fruit : target.object().FindInside("Fruits")->Children()) {
      places.push_back(fruit->transform().LocalPosition());
    }
    return places;
  }

  // A recycled obstacle shows by being inactive; the result is false if that does not happen in
  // time.
  bool WaitUntilRecycled(ParticleRunning::Target& target) {
    return player().WaitUntil([&] { return !target.object().IsActive(); }, 10);
  }
};

constexpr int kTrailPool = 2;

TEST_F(Level1Obstacles, APoolHandsOutItsOldestCopyAgainBackAtTheSpawnPoint) {
  const auto first = Pool().GetFromPool(0);
  Wait(0.3f);
  const Vec3 travelled = first->transform().Position();
  Pool().GetFromPool(0);
  Pool().GetFromPool(0);
  // The first copy is still out on the slope, yet the fourth request takes it back and returns it
  // to its spawn point.
  EXPECT_EQ(Pool().GetFromPool(0), first);
  EXPECT_NE(first->transform().Position(), travelled);
  EXPECT_EQ(first->transform().Position(), first->DefaultPos());
}

// The skier rides through the low fruit of a trail, which fly to it and go.
TEST_F(Level1Obstacles, ARecycledObstacleComesBackWithAllItsFruitInTheirPlaces) {
  const auto trail = Pool().GetFromPool(kTrailPool);
  const std::vector<Vec3> places = FruitPlaces(*trail);
  ASSERT_TRUE(WaitUntilRecycled(*trail));
  EXPECT_EQ(trail->transform().Position(), trail->DefaultPos());

  // Uses up the two other copies, so that the next request comes round to the recycled trail.
  Pool().GetFromPool(kTrailPool);
  Pool().GetFromPool(kTrailPool);
  EXPECT_EQ(Pool().GetFromPool(kTrailPool), trail);
  const auto fruits = trail->object().FindInside("Fruits")->Children();
  // Fruit taken during the first ride was switched off and must be active again.
  EXPECT_TRUE(std::ranges::all_of(fruits, [](const auto& fruit) { return fruit->IsActive(); }));
  const std::vector<Vec3> placesAfter = FruitPlaces(*trail);
  // Must stop the test on a mismatch, as the loop below indexes both lists by the same count.
  ASSERT_EQ(placesAfter.size(), places.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_THAT(placesAfter[i], IsAt(places[i].x, places[i].y)) << "fruit " << i;
  }

  // It moves again and is recycled again.
  Wait(0.2f);
  EXPECT_LT(trail->transform().Position().x, trail->DefaultPos().x);
  EXPECT_TRUE(WaitUntilRecycled(*trail));
}

TEST_F(Level1Obstacles, RidingThroughAPatchTakesItsLowFruitAndSlowsTheSkier) {
  // The skier has to be cruising at 18 first, or the lower speed of the start would pass for a
  // slowdown.
  Wait(5);
  const auto trail = Pool().GetFromPool(kTrailPool);
  bool slowed = false;
  // The assignment is meant: it keeps the result for the check after the wait.
  player().WaitUntil([&] { return slowed = Speed() < 18; }, 5);
  EXPECT_TRUE(slowed);
  const auto fruits = trail->object().FindInside("Fruits")->Children();
  // Taken fruit flies to the skier before it goes inactive, so the count has to wait for that.
  Wait(0.6f);
  EXPECT_EQ(std::ranges::count_if(fruits, [](const auto& fruit) { return !fruit->IsActive(); }), 2);
}

}  // namespace
