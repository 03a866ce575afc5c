/*
 * Plays the first level through its controller and checks speed, flight, fruit stages, the win and
 * the level's standstill. A quiet run is started first; the tests then call the controller's event
 * methods directly instead of steering the skier into things. Most checks read the state at a
 * moment between two timed changes, so the waits must change along with the level's timings. The
 * last test takes away the shared controller pointer and puts it back.
 */
#include "engine/physics/rigidbody.h"
#include "levels/level1/object_pooler.h"
#include "levels/level1/target.h"
#include "ski_run_test.h"

namespace {

using Level1Controller = SkiRunTest;

TEST_F(Level1Controller, SpeedsUpPastCruisingOnceAndRecoversFromAPatchInTwoSeconds) {
  StartQuietRun();
  EXPECT_FLOAT_EQ(Speed(), 3);
  // The speed first overshoots to 19 and only then settles at 18, the cruising speed that other
  // tests rely on.
  Wait(4.1f);
  EXPECT_FLOAT_EQ(Speed(), 19);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Speed(), 18);

  Level().OnRunThroughParticle();
  EXPECT_FLOAT_EQ(Speed(), 10);
  Wait(1.6f);
  EXPECT_FLOAT_EQ(Speed(), 16);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Speed(), 18);
}

TEST_F(Level1Controller, AWingLiftsTheSkierAndBoostsUntilItLandsWhilePatchesAndWingsAreIgnored) {
  StartQuietRun();
  // Lets the run reach cruising speed, so that later changes come from the wing alone.
  Wait(5);
  const auto skier = Named("Skier");
  const auto wing = Spawn("{name: TestWing, rect: {pos: [-600, 200]}}");
  const float rest = skier->transform().Position().y;

  Level().OnPlayerGetWing(skier, wing);
  EXPECT_FALSE(Level().IsAllowedToJump());
  Wait(0.7f);
  EXPECT_FLOAT_EQ(Speed(), 24);
  // The skier hangs half a unit below the wing.
  EXPECT_NEAR(skier->transform().Position().y, wing->transform().Position().y - 0.5f, 1e-3f);
  EXPECT_TRUE(Named("WornWing")->IsActive());

  // In flight a patch would otherwise cut the speed to 10, and a second wing would start the lift
  // anew.
  Level().OnRunThroughParticle();
  Level().OnPlayerGetWing(skier, wing);
  EXPECT_FLOAT_EQ(Speed(), 24);

  // The drop starts 5 s after the contact, takes 0.3 s, and the glide back another 0.5 s.
  Wait(4.55f);
  // Now 0.7 + 4.55 = 5.25 s after the contact: the boost is over, but the skier is still coming
  // down.
  EXPECT_FALSE(Level().IsAllowedToJump());
  EXPECT_FLOAT_EQ(Speed(), 18);
  // Leads to 5.9 s, just past the landing at 5 + 0.3 + 0.5 = 5.8 s.
  Wait(0.65f);
  EXPECT_TRUE(Level().IsAllowedToJump());
  EXPECT_NEAR(skier->transform().Position().y, rest, 1e-3f);
  EXPECT_FALSE(Named("WornWing")->IsActive());
}

TEST_F(Level1Controller, EachGiftLightsWhenItsStageIsFullAndTheThirdBringsTheGate) {
  StartQuietRun();
  const auto bar = Named("GreenBar");
  const float startWidth = bar->rect().SizeDelta().x;
  const auto isLit = [](const char* gift) {
    return Named<Image>(gift)->GetColor() == Color{1, 1, 1, 1};
  };

  // The first stage takes 20 fruit, so 19 leave its gift unlit. A full stage is a third of the
  // bar: 800 / 3 = 266.67.
  for (int i = 0; i < 19; ++i) Level().OnGetFruit();
  EXPECT_FALSE(isLit("Gift0"));
  Level().OnGetFruit();
  EXPECT_TRUE(isLit("Gift0"));
  EXPECT_NEAR(bar->rect().SizeDelta().x - startWidth, 266.67f, 0.01f);

  // The second stage takes 25 and the third 35, so this stops one short of the total of 80.
  for (int i = 0; i < 25 + 34; ++i) Level().OnGetFruit();
  EXPECT_TRUE(isLit("Gift1"));
  EXPECT_FALSE(isLit("Gift2"));
  EXPECT_FALSE(Level().IsNotAllowJump());
  Level().OnGetFruit();
  EXPECT_TRUE(isLit("Gift2"));
  EXPECT_TRUE(Level().IsNotAllowJump());
  EXPECT_TRUE(ParticleRunning::SpawnManager::Ins->IsDone());
  EXPECT_NEAR(bar->rect().SizeDelta().x - startWidth, 800, 0.01f);

  // Further fruit change nothing; the gate arrives after 2 s and the slope stands still.
  Level().OnGetFruit();
  EXPECT_NEAR(bar->rect().SizeDelta().x - startWidth, 800, 0.01f);
  Wait(2.1f);
  EXPECT_TRUE(Level().IsDone());
  EXPECT_EQ(Named("Skier")->Parent(), Named("Gate"));
  // The pieces read the level's state as they update, so their velocities are zero only after
  // another step.
  Step();
  EXPECT_EQ(Named("NearRange")->GetComponent<Rigidbody2D>()->velocity, Vec2(0));
  EXPECT_EQ(Named("Decor0")->GetComponent<Rigidbody2D>()->velocity, Vec2(0));
}

TEST_F(Level1Controller, TheWinPaysSixteenStarsInThreeBatchesAndHandsOverToTheHost) {
  StartQuietRun();
  // Set close to the top: the batches of 1, 5 and 10 would lead to 1006, but the total stops at
  // 999.
  LocalDataManager::Instance().userData._starTotal = 990;
  for (int i = 0; i < 80; ++i) Level().OnGetFruit();
  // Gate, ride, panel fade, then the star batches.
  Wait(2 + 2 + 0.4f + 1.3f);
  EXPECT_EQ(LocalDataManager::Instance().userData._starTotal, 991);
  Wait(2.05f);
  EXPECT_EQ(LocalDataManager::Instance().userData._starTotal, 996);
  Wait(2.05f);
  EXPECT_EQ(LocalDataManager::Instance().userData._starTotal, 999);
  EXPECT_TRUE(Named("Star9")->IsActive());
}

// The run's pieces look the level up every frame. With no controller running, as outside the
// level's scene, they stand still, a tap jumps nobody, and nothing throws.
TEST_F(Level1Controller, WithNoRunningControllerThePiecesStandStill) {
  StartQuietRun();
  Wait(5);
  const auto obstacle = Named<ParticleRunning::ObjectPooler>("Obstacles")->GetFromPool(0);
  Wait(0.2f);
  // Holds the controller while the shared pointer is empty, so it can be put back at the end.
  const Ref<Level1::Level1_Controller> running = Level1::Level1_Controller::Ins;
  Level1::Level1_Controller::Ins = nullptr;
  // One step lets the pieces notice the missing controller before their places are recorded.
  Step();
  const std::vector<Ref<SceneObject>> pieces = {Named("Skier"), Named("NearRange"), Named("Decor0"),
                                                &obstacle->object()};
  std::vector<Vec3> places;
  for (const auto& piece : pieces) places.push_back(piece->transform().Position());
  player().Tap({0, 0});
  Wait(1);
  // The checks must not leave the test early, or the pointer would not be restored below.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_THAT(pieces[i]->transform().Position(), IsAt(places[i].x, places[i].y))
        << pieces[i]->Name();
  }
  Level1::Level1_Controller::Ins = running;
}

}  // namespace
