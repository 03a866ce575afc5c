/*
 * Follows the hunt through its three rounds of wishes, a wrong catch, the two reactions to a
 * beetle and the spider's visit. The tests hand the clicked object straight to the controller's
 * click handlers, so a catch doesn't depend on where a creature is flying, and then compare flags,
 * sprites and objects at set times afterwards. StartHunting comes first in each, as it leaves the
 * net free to catch.
 */
#include <set>

#include "level2_fixture.h"
#include "levels/level2/spider.h"

namespace {

using Level2::Butterfly;

bool IsNormal(int id) { return id == -1; }
bool IsDecoy(int id) { return id == -2; }

TEST_F(Level2Test, EachRoundWishesForANewButterflyAndTheThirdCatchWins) {
  StartHunting();
  std::set<int> wishes;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round + 1);
    EXPECT_EQ(WithId(IsNormal).size(), 5u);
    // Each finished round leaves one more decoy, so the rounds see 0, 1 and 2 of them beside the
    // five that fly all level.
    EXPECT_EQ(WithId(IsDecoy).size(), static_cast<std::size_t>(round));
    const Ref<Butterfly> wished = Wished();
    ASSERT_TRUE(wished);
    // The insertion reports false for an id already in the set, which is how a repeated wish is
    // noticed.
    EXPECT_TRUE(wishes.insert(wished->Id()).second) << "wished for twice: " << wished->Id();

    const int stars = Stars();
    controller->OnPointerClickBlockButterfly(&wished->object());
    EXPECT_TRUE(wished->IsCaught());
    // The three stars of a round arrive between 12.4 and 12.6 seconds after the catch; the checks
    // on both sides of that moment catch a payment that is early or late.
    Wait(12.4f);
    EXPECT_EQ(Stars(), stars);
    Wait(0.2f);
    EXPECT_EQ(Stars(), stars + 3);
    Wait(1.7f);
    // By now 14.3 seconds have passed since the catch, and only the third round may show the white
    // panel.
    EXPECT_EQ(Named("WhitePanel")->IsActiveInHierarchy(), round == 2) << "won too early or not";
    // The next round's friend has had its say.
    Wait(3.3f);
  }
}

TEST_F(Level2Test, AWrongCatchTearsTheNetAndTheButterflyGetsAway) {
  StartHunting();
  // The wrong catch is one of the butterflies with id -1, not one of those with the decoy id -2,
  // which don't exist yet in the first round.
  const Ref<Butterfly> decoy = WithId(IsNormal).front();
  controller->OnPointerClickBlockButterfly(&decoy->object());
  EXPECT_TRUE(controller->IsCatching());

  Wait(1.1f);
  EXPECT_EQ(SpriteName("RacketGameplay"), "bamboo_torn");
  EXPECT_EQ(SpriteName("RacketGameplay/Front"), "bamboo_torn_front");
  Wait(0.5f);
  // At 1.6 seconds the butterfly is already free while the net is still busy. By 1.8 the net is
  // idle again and whole.
  EXPECT_TRUE(controller->IsCatching());
  EXPECT_FALSE(decoy->IsCaught());

  Wait(0.2f);
  EXPECT_FALSE(controller->IsCatching());
  EXPECT_FALSE(Named("RacketGameplay")->IsActive());
  EXPECT_TRUE(Named("RacketIdle")->IsActive());
  EXPECT_EQ(SpriteName("RacketGameplay"), "bamboo");
  const Vec3 before = PositionOf(decoy);
  Wait(0.5f);
  EXPECT_GT(glm::distance(before, PositionOf(decoy)), 0.1f) << "it should wander on";
}

TEST_F(Level2Test, TheFirstBeetleShowsTheNoticeAndLaterOnesSplashDirt) {
  StartHunting();
  const auto beetle = [&] {
    return Instantiate(Template::Find("levels/level2/bo_hung"), Named("BoHungParent"));
  };
  const auto dirt = [] {
    int count = 0;
    for (const auto& child : Named("ButterflyContainer")->Children())
      count += child->Name() == "Dirt";
    return count;
  };

  const Ref<SceneObject> first = beetle();
  Step();
  controller->OnPointerClickBlockBoHung(first);
  EXPECT_TRUE(Named("BeetleNotice")->IsActive());
  EXPECT_EQ(dirt(), 0);
  Wait(0.6f);
  // The reference turns false once its object has been destroyed.
  EXPECT_FALSE(first);
  EXPECT_FALSE(controller->IsCatching());
  Wait(3.5f);
  EXPECT_FALSE(Named("BeetleNotice")->IsActive());

  const Ref<SceneObject> second = beetle();
  Step();
  controller->OnPointerClickBlockBoHung(second);
  EXPECT_FALSE(Named("BeetleNotice")->IsActive());
  EXPECT_EQ(dirt(), 1);
  Wait(3.2f);
  EXPECT_EQ(dirt(), 0) << "the dirt fades and goes";
}

TEST_F(Level2Test, WhileTheSpiderIsOutButterfliesCannotBeCaught) {
  StartHunting();
  const auto spider = Named("Spider")->GetComponent<Level2::Spider>();
  ASSERT_TRUE(player().WaitUntil([&] { return controller->IsSpiderCame(); }, 25));
  // They are sent away half a second into the drop, and come back once it has climbed up.
  Wait(1.6f);
  for (const auto& butterfly : Butterflies()) {
    EXPECT_FALSE(VisibleWorld().Contains(Vec2(PositionOf(butterfly))));
  }

  // The wished butterfly would be the right catch, so it is the spider's presence that makes the
  // controller refuse it.
  controller->OnPointerClickBlockButterfly(&Wished()->object());
  EXPECT_FALSE(controller->IsCatching());
  EXPECT_FALSE(Wished()->IsCaught());

  const Ref<SceneObject> beetle =
      Instantiate(Template::Find("levels/level2/bo_hung"), Named("BoHungParent"));
  Step();
  controller->OnPointerClickBlockBoHung(beetle);
  EXPECT_TRUE(controller->IsCatching()) << "a beetle can still be caught";

  ASSERT_TRUE(player().WaitUntil([&] { return !controller->IsSpiderCame(); }, 6));
  // Back at 20, and the new chain's first step has come at once.
  Wait(0.6f);
  EXPECT_EQ(spider->CountDownTime(), 19);
  Wait(4);
  for (const auto& butterfly : Butterflies()) {
    EXPECT_TRUE(VisibleWorld().Contains(Vec2(PositionOf(butterfly))));
  }
}

}  // namespace
