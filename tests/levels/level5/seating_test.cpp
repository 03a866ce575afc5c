/*
 * Drags the five friends into finished tents and checks where they end up, what they say and what
 * the level pays. SetUp builds all three tents through the controller with skin 1, then waits
 * until each friend can be touched. The tests drop friends by name and read the outcome from the
 * tent's count, the friend's animation, the sounds, the stars and the active scene. Tent 1 holds
 * one friend and the other two hold two each, which is exactly enough for five.
 */
#include "engine/data/scenes.h"
#include "level5_fixture.h"
#include "levels/level5/tent.h"
#include "support/shell_probes.h"
#include "toolkit/animation/animation_spine_controller.h"

using Level5::Tent;

namespace {

class SeatingTest : public Level5Test {
 protected:
  void SetUp() override {
    OpenLevel(1, 3);
    for (int built = 0; built < 3; ++built) {
      // The test assumes no order of tents: whichever panel is open gets finished.
      const int open = WaitForPanel();
      ASSERT_GE(open, 0);
      Controller().ShowTent(open, 1);
      Wait(0.1f);
    }
    ASSERT_TRUE(player().WaitUntil([] { return Shown("Friends").Get() != nullptr; }, 10));
    // Every friend greets first.
    for (const char* name : {"Tobrik", "Merin", "Juv", "Sorle", "Dumka"}) {
      ASSERT_TRUE(player().WaitUntil([&] { return Touchable(name); }, 5)) << name;
    }
  }

  // Seated friends move to the runners.
  static Ref<SceneObject> Friend(std::string_view name) {
    const Ref<SceneObject> waiting = Named("Friends")->FindInside(name);
    return waiting ? waiting : Named("Runners")->FindInside(name);
  }
  static const std::string& Animation(std::string_view name) {
    return Friend(name)
        ->Child(0)
        ->GetComponent<ORU::Animation::AnimationSpineController>()
        ->CurrentAnim();
  }
  static bool Touchable(std::string_view name) {
    return Playtest::TouchPoint(Friend(name)).has_value();
  }
  // True means the drag was carried out, not that the friend was seated: a drop on a full tent
  // still gives true.
  bool DropOn(std::string_view name, int tent) {
    const Vec2 door = Vec2(PositionOf(Controller().BuiltTent(tent))) + Vec2{0, 1.5f};
    return player().DragFrom(Friend(name), door, 0.4f);
  }
  static Ref<Tent> TentOf(int tent) { return Controller().BuiltTent(tent)->GetComponent<Tent>(); }
};

TEST_F(SeatingTest, AFriendDroppedOnTheGrassShakesItsHeadAndWalksHome) {
  const Vec2 home = Vec2(PositionOf(Friend("Tobrik")));
  ASSERT_TRUE(player().DragFrom(Friend("Tobrik"), {-4, 3}));
  EXPECT_EQ(Animation("Tobrik"), "Shake_Head");
  // It cannot be picked up again until it is back home, which takes at most 0.55 s.
  EXPECT_FALSE(Touchable("Tobrik"));
  Wait(0.55f);
  EXPECT_THAT(Vec2(PositionOf(Friend("Tobrik"))), IsAt(home.x, home.y));
  EXPECT_EQ(Animation("Tobrik"), "Idle");
  EXPECT_TRUE(Touchable("Tobrik"));
}

TEST_F(SeatingTest, TheSmallTentTakesOneFriendAndTheOthersTwo) {
  ASSERT_TRUE(DropOn("Tobrik", 1));
  EXPECT_EQ(TentOf(1)->CountCharacter(), 1);
  const Ref<SceneObject> seats = Controller().BuiltTent(1)->Child(3);
  EXPECT_EQ(seats->Child(0)->GetComponent<Image>()->GetSprite()->name, "star");
  EXPECT_EQ(Level5::TentLook(*Controller().BuiltTent(1), 1)->GetSprite()->name, "teepee_open_1");

  ASSERT_TRUE(DropOn("Merin", 1));
  EXPECT_EQ(TentOf(1)->CountCharacter(), 1);
  EXPECT_EQ(Animation("Merin"), "Shake_Head");

  Wait(3);
  EXPECT_FALSE(Friend("Tobrik")->IsActive());
  EXPECT_EQ(Level5::TentLook(*Controller().BuiltTent(1), 1)->GetSprite()->name, "teepee_closed_1");
  // Merin and Juv fill tent 0, leaving Sorle alone in tent 2; the drop of Dumka on the full tent
  // must not change that.
  for (const auto& [name, tent] : {std::pair{"Merin", 0}, {"Juv", 0}, {"Sorle", 2}}) {
    ASSERT_TRUE(DropOn(name, tent)) << name;
    Wait(0.2f);
  }
  EXPECT_TRUE(TentOf(0)->IsFull());
  ASSERT_TRUE(DropOn("Dumka", 0));
  EXPECT_EQ(TentOf(2)->CountCharacter(), 1);
}

TEST_F(SeatingTest, JuvSpeaksTheGirlsLinesAndTheOthersTheBoys) {
  using ShellProbes::IsSoundPlaying;
  const auto speaking = [](std::initializer_list<const char*> lines) {
    return std::ranges::any_of(lines, [](const char* line) { return IsSoundPlaying(line); });
  };
  const auto quiet = [&] {
    return !speaking({"ILikeItGirl", "Mainmenu_Voice0", "ILikeItBoy", "Mainmenu_Voice3"});
  };
  // A line still playing from before must end first, or it would be taken for the answer to this
  // drop.
  ASSERT_TRUE(player().WaitUntil(quiet, 10));
  ASSERT_TRUE(DropOn("Juv", 0));
  EXPECT_TRUE(speaking({"ILikeItGirl", "Mainmenu_Voice0"}));
  EXPECT_FALSE(speaking({"ILikeItBoy", "Mainmenu_Voice3"}));

  ASSERT_TRUE(player().WaitUntil(quiet, 10));
  ASSERT_TRUE(DropOn("Tobrik", 2));
  EXPECT_TRUE(speaking({"ILikeItBoy", "Mainmenu_Voice3"}));
  EXPECT_FALSE(speaking({"ILikeItGirl", "Mainmenu_Voice0"}));
}

TEST_F(SeatingTest, TheLastFriendSeatedPaysFiveStarsAndLeaves) {
  for (const auto& [name, tent] :
       {std::pair{"Tobrik", 0}, {"Merin", 0}, {"Juv", 1}, {"Sorle", 2}}) {
    ASSERT_TRUE(DropOn(name, tent)) << name;
    Wait(0.2f);
  }
  EXPECT_FALSE(Shown("BlockElementPanel"));
  ASSERT_TRUE(DropOn("Dumka", 2));
  EXPECT_TRUE(Shown("BlockElementPanel"));
  // The payment lands between 3.9 and 4.2 s after the last drop and raises the 3 stars from SetUp
  // to 8. The scene changes after that, within 7.7 s of the drop.
  Wait(3.9f);
  EXPECT_EQ(Stars(), 3);
  Wait(0.3f);
  EXPECT_EQ(Stars(), 8);
  EXPECT_EQ(Scenes::ActiveName(), SceneNames::kGameplay);
  Wait(3.5f);
  EXPECT_EQ(Scenes::ActiveName(), SceneNames::kIntro);
}

}  // namespace
