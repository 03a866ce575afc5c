/*
 * Tests how the camp level hands out its tents and then lets the friends in. A panel opens for one
 * tent at a time, ShowTent builds it with the chosen skin, and the next panel follows until all
 * three stand. Only then do the friends appear, cheer, and become ready to be dragged. Several
 * seeds are played where the outcome is drawn by chance.
 */
#include <map>
#include <set>

#include "level5_fixture.h"
#include "levels/level5/tent.h"
#include "toolkit/animation/animation_spine_controller.h"

using Level5::Level5_Controller;
using Level5::Tent;

namespace {

TEST_F(Level5Test, OffersEachTentOnceInAnOrderOfItsOwn) {
  std::set<std::vector<int>> orders;
  // Each seed opens the level afresh. Three tents allow six orders, and the test only asks that
  // the six seeds do not all give the same one.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    OpenLevel(seed);
    std::vector<int> order;
    for (int tent = 0; tent < 3; ++tent) {
      const int open = WaitForPanel();
      ASSERT_GE(open, 0);
      EXPECT_EQ(BannerShown(), open == 2) << "tent " << open;
      order.push_back(open);
      Controller().ShowTent(open, 0);
      Wait(0.1f);
      EXPECT_FALSE(BannerShown());
    }
    // A set drops duplicates, so a size of three means that no tent was offered twice.
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 3u);
    EXPECT_TRUE(player().WaitUntil([] { return Shown("Friends").Get() != nullptr; }, 10));
    EXPECT_FALSE(BannerShown());
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(Level5Test, BuildsATentOnlyFromAKnownTentAndSkin) {
  OpenLevel();
  const int open = WaitForPanel();
  ASSERT_GE(open, 0);
  // Each pair breaks one rule: a skin past the last or below zero, then a tent below zero or past
  // the last. The valid skins are 0 to 3 and the valid tents 0 to 2.
  for (const auto& [tent, skin] : {std::pair{open, 4}, {open, -1}, {-1, 0}, {3, 0}}) {
    Controller().ShowTent(tent, skin);
    Step();
    // The panel stays open after a refused call, so the player can still choose.
    EXPECT_TRUE(Shown(kPanels[open])) << tent << ", " << skin;
  }
  EXPECT_EQ(
      Named("Place0")->ChildCount() + Named("Place1")->ChildCount() + Named("Place2")->ChildCount(),
      0);
}

TEST_F(Level5Test, DropsEachTentWithItsSkinAndItsSeats) {
  OpenLevel();
  for (int built = 0; built < 3; ++built) {
    const int open = WaitForPanel();
    Controller().ShowTent(open, 2);
    // Long enough for the tent to have dropped to its place, which is compared at the end.
    Wait(0.6f);
    const Ref<SceneObject> tent = Controller().BuiltTent(open);
    ASSERT_TRUE(tent);
    // Tent 1 seats a single friend, the others two.
    EXPECT_EQ(tent->GetComponent<Tent>()->MaxCharacter(), open == 1 ? 1 : 2);
    const Ref<Image> look = Level5::TentLook(*tent, open);
    EXPECT_EQ(look->GetSprite(),
              Controller().TentScriptableObject().Find(open).closeTentSpriteList[2]);
    EXPECT_NEAR(PositionOf(tent).y, PositionOf(Named("Place" + std::to_string(open))).y, 1e-3f);
  }
}

TEST_F(Level5Test, EachFriendCheersOnceInItsOwnWayBeforeItMayBeDragged) {
  using Cheers = std::set<std::string>;
  const std::map<std::string, Cheers> cheers{
      {"Dumka", {"Jump_Cheer", "Jump_Win", "Clap_Hand"}},
      {"Tobrik", {"Special", "Cheer", "Jump_Win", "Clap_Hand"}},
      {"Juv", {"Order_2", "Cheer", "Jump_Win", "Pose_1", "Clap_Hand"}},
      {"Sorle", {"Laugh", "Jump_Cheer", "Jump_Win", "Clap_Hand"}},
      {"Merin", {"Special", "Order_2", "Jump_Win", "Clap_Hand"}},
  };
  const auto animationOf = [](const Ref<SceneObject>& friendObject) {
    return friendObject->Child(0)
        ->GetComponent<ORU::Animation::AnimationSpineController>()
        ->CurrentAnim();
  };
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    OpenLevel(seed);
    for (int built = 0; built < 3; ++built) {
      const int open = WaitForPanel();
      ASSERT_GE(open, 0);
      Controller().ShowTent(open, 0);
      Wait(0.1f);
    }
    ASSERT_TRUE(player().WaitUntil([] { return Shown("Friends").Get() != nullptr; }, 10));
    // The friends' animations are read one frame after they appear.
    Step();
    // All friends are checked before any waiting is done. In a single loop, waiting for the first
    // to finish would let the others finish their cheers unseen.
    for (const auto& [name, own] : cheers) {
      const Ref<SceneObject> friendObject = Named("Friends")->FindInside(name);
      const std::string& animation = animationOf(friendObject);
      EXPECT_TRUE(own.contains(animation)) << name << ": " << animation;
      EXPECT_FALSE(Playtest::TouchPoint(friendObject)) << name;
    }
    for (const auto& [name, own] : cheers) {
      const Ref<SceneObject> friendObject = Named("Friends")->FindInside(name);
      // A friend can be touched only once its cheer is over and it stands idle.
      EXPECT_TRUE(
          player().WaitUntil([&] { return Playtest::TouchPoint(friendObject).has_value(); }, 5))
          << name;
      EXPECT_EQ(animationOf(friendObject), "Idle") << name;
    }
  }
}

TEST_F(Level5Test, ASecondControllerLeavesTheFirstAlone) {
  OpenLevel();
  const Ref<Level5_Controller> first = Level5_Controller::Ins;
  // A second copy of the whole level is put beside the running one. It has to remove itself, and
  // the shared instance must still be the first, which goes on to open its panel.
  const Ref<SceneObject> copy =
      Instantiate(Template::Find("levels/level5/level5"), Named("GameplayPanel"));
  Wait(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Level5_Controller::Ins, first);
  EXPECT_GE(WaitForPanel(), 0);
}

}  // namespace
