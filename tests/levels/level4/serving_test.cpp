/*
 * Serves the picnic's cake, milk and watermelon by hand and checks what friends accept, what they
 * refuse and when a round pays. The bot plays up to the wanted round, and then the finger takes
 * over. A refused piece travels home for a moment, so the tests wait before they read its place or
 * drag it again. A round pays its five stars only after all three friends have eaten, and is then
 * cleared away.
 */
#include "levels/level4/cake.h"
#include "levels/level4/milk.h"
#include "levels/level4/watermelon.h"
#include "picnic_test.h"
#include "shell/character_animations.h"

namespace {

using Anim = CharacterSpineAnimations;

class Level4ServingTest : public PicnicTest {
 protected:
  // The skeleton that plays the animations is the friend's first child.
  static std::string AnimationOf(const std::string& name) {
    using ORU::Animation::AnimationSpineController;
    return Part(name)->Child(0)->GetComponent<AnimationSpineController>()->CurrentAnim();
  }
};

TEST_F(Level4ServingTest, TheFriendsSitDownAndWishForTheRoundsFood) {
  Enter();
  StartPicnic();
  const struct {
    const char* object;
    const char* name;
    const char* seat;
  } kFriends[] = {
      {"Tobrik", "TOBRIK", "Seat0"}, {"Merin", "MERIN", "Seat1"}, {"Juv", "JUV", "Seat2"}};
  for (const auto& [object, name, seat] : kFriends) {
    const auto friendToFeed = Friend(object);
    EXPECT_EQ(friendToFeed->CharacterName(), name);
    EXPECT_TRUE(friendToFeed->AllowDrop()) << object;
    EXPECT_TRUE(friendToFeed->WantToEat()) << object;
    EXPECT_FALSE(friendToFeed->hasEatten) << object;
    EXPECT_TRUE(friendToFeed->CharacterThinking()->IsActive()) << object;
    // Each friend must have reached its own seat, not merely have sat down.
    EXPECT_THAT(At(object), IsAt(At(seat).x, At(seat).y)) << object;
    EXPECT_EQ(AnimationOf(object), Anim::SIT_IDLE) << object;
  }
}

TEST_F(Level4ServingTest, ACakeIsEatenOnlyByItsOwnerAndARefusedOneGoesBackToBeDraggedAgain) {
  Enter();
  PlayUntilRound("CAKE");
  const Vec2 home = At("JuvCake");

  // Only Juv opens her mouth for her cake.
  player().Press(home);
  // The finger is still down over Tobrik, yet the mouth that opens is that of the cake's owner.
  player().MoveTo(LapOf("Tobrik"));
  EXPECT_EQ(AnimationOf("Juv"), Anim::SIT_AAAA);
  EXPECT_EQ(AnimationOf("Tobrik"), Anim::SIT_IDLE);
  player().Release();
  // While refusing, the friend takes no drop at all. It accepts them again about a second later,
  // when the cake is home too.
  EXPECT_FALSE(Friend("Tobrik")->AllowDrop());
  EXPECT_FALSE(Friend("Tobrik")->hasEatten);
  Wait(1.1f);
  EXPECT_TRUE(Friend("Tobrik")->AllowDrop());
  EXPECT_THAT(At("JuvCake"), IsAt(home.x, home.y));

  const int stars = Stars();
  ASSERT_TRUE(player().DragFrom(Part("JuvCake"), LapOf("Juv")));
  EXPECT_TRUE(Friend("Juv")->hasEatten);
  Wait(0.5f);
  EXPECT_FALSE(Part("JuvCake")->IsActive());
  EXPECT_EQ(AnimationOf("Juv"), Anim::SIT_EAT);

  // A second helping is refused with a shake of the head, and the food goes home.
  ASSERT_TRUE(player().DragFrom(Part("TobrikCake"), LapOf("Juv")));
  EXPECT_EQ(AnimationOf("Juv"), Anim::SIT_SHAKE_HEAD);
  EXPECT_FALSE(Friend("Tobrik")->hasEatten);
  Wait(1.1f);
  EXPECT_EQ(AnimationOf("Juv"), Anim::SIT_IDLE);

  ASSERT_TRUE(player().DragFrom(Part("TobrikCake"), LapOf("Tobrik")));
  ASSERT_TRUE(player().DragFrom(Part("MerinCake"), LapOf("Merin")));
  // Right after the last cake nothing is paid yet; the five stars come within the next 2.5
  // seconds.
  EXPECT_EQ(Stars(), stars);
  Wait(2.5f);
  EXPECT_EQ(Stars(), stars + 5);
  EXPECT_FALSE(Level4::Cake::FoodController::Ins) << "the round is cleared away";
}

TEST_F(Level4ServingTest, ARoundsStarsFlyToTheCounterAndThenWaitHiddenAtTheirPlaces) {
  Enter();
  PlayUntilRound("CAKE");
  for (const std::string name : {"Juv", "Tobrik", "Merin"}) {
    ASSERT_TRUE(player().DragFrom(Part(name + "Cake"), LapOf(name))) << name;
  }
  const Ref<SceneObject> container = Part("StarContainer");
  // Kept from before the flight, so the same five stars can be compared with their places during
  // it and after it.
  const auto stars = container->Children();
  ASSERT_EQ(stars.size(), 5u);
  // Late enough for the stars to have set off, and early enough that they have not arrived.
  Wait(2.3f);
  ASSERT_TRUE(container->IsActive());
  EXPECT_THAT(At("StarPos2"), testing::Not(IsAt(PositionOf(stars[2]).x, PositionOf(stars[2]).y)))
      << "on its way to the counter";
  Wait(1.5f);
  EXPECT_FALSE(container->IsActive());
  // Hidden again, each star must be back at its own place, or the next round's stars would start
  // from the counter.
  for (int i = 0; i < 5; ++i) {
    const Vec2 place = At("StarPos" + std::to_string(i));
    EXPECT_THAT(Vec2(PositionOf(stars[i])), IsAt(place.x, place.y)) << i;
  }
}

TEST_F(Level4ServingTest, TheMilkBoxFillsOneEmptyGlassAtATimeAndThenTheGlassesAreServed) {
  Enter();
  PlayUntilRound("MILK");
  const auto box = Part<Level4::Milk::MilkBox>("MilkBox");
  const Vec2 home = At("MilkBox");
  const Vec2 glassHome = At("Glass0");

  // An empty glass cannot be carried off, nor does a friend drink it.
  ASSERT_TRUE(player().DragFrom(Part("Glass0"), LapOf("Tobrik")));
  EXPECT_FALSE(Friend("Tobrik")->hasEatten);
  EXPECT_THAT(At("Glass0"), IsAt(glassHome.x, glassHome.y));

  // The box dropped on a friend goes home, and pours nothing.
  ASSERT_TRUE(player().DragFrom(Part("MilkBox"), LapOf("Merin")));
  Wait(0.6f);
  EXPECT_THAT(At("MilkBox"), IsAt(home.x, home.y));
  EXPECT_FALSE(Part<Level4::Milk::Cup>("Glass0")->IsFilled());

  // The box is needed three times, and each pour has to end before it can be dragged again.
  for (int glass = 0; glass < 3; ++glass) {
    const std::string name = "Glass" + std::to_string(glass);
    ASSERT_TRUE(player().DragFrom(Part("MilkBox"), At(name))) << name;
    EXPECT_TRUE(Part<Level4::Milk::Cup>(name)->IsFilled());
    // A full glass takes no more.
    Wait(3);
    // Tried while glass 1 is still empty: milk poured on a full glass must not end up in the next
    // one.
    if (glass == 0) {
      ASSERT_TRUE(player().DragFrom(Part("MilkBox"), At(name)));
      EXPECT_FALSE(Part<Level4::Milk::Cup>("Glass1")->IsFilled());
      Wait(0.6f);
    }
  }
  // With the third glass filled the box has done its work. It can no longer be touched, and its
  // reference is empty, although the object itself remains.
  EXPECT_FLOAT_EQ(Part("Milk2")->rect().AnchoredPosition().y, -100);
  EXPECT_FALSE(Playtest::TouchPoint(Part("MilkBox")).has_value());
  EXPECT_FALSE(box) << "its component goes";
  EXPECT_NEAR(At("MilkBox").x, At("ThrowAway").x, 1e-3f) << "its object stays where it was thrown";

  ASSERT_TRUE(player().DragFrom(Part("Glass2"), LapOf("Juv")));
  EXPECT_TRUE(Friend("Juv")->hasEatten);
}

TEST_F(Level4ServingTest, TheMelonIsServedOnlyOnceBothLinesAreCutAndAPieceGoesBackToWhereItSlid) {
  Enter();
  PlayUntilRound("WATERMELON");
  const auto round = Level4::WaterMelon::FoodController::Ins;
  const Vec3 rightAtStart = PositionOf(Part("RightPiece"));

  // The melon cannot be picked up before it is cut.
  EXPECT_FALSE(Playtest::TouchPoint(Part("RightPiece")).has_value());
  // A knife released over a friend feeds nothing.
  player().Press(*Playtest::TouchPoint(Part("Knife0")));
  player().MoveTo(LapOf("Juv"));
  player().Release();
  EXPECT_FALSE(Friend("Juv")->hasEatten);

  // Draws the knife straight down by 4.2 units in 1.2 seconds, from the point where it can be
  // touched, and lets go.
  const auto cut = [&](const char* knife) {
    const Vec2 from = *Playtest::TouchPoint(Part(knife));
    player().Press(from);
    player().MoveTo(from - Vec2(0, 4.2f), 1.2f);
    player().Release();
  };
  cut("Knife0");
  EXPECT_EQ(round->PathIndex(), 1);
  EXPECT_FALSE(Part("Knife0")->IsActive());
  EXPECT_TRUE(Part("Knife1")->IsActive());
  // One cut moves the path on to the second knife, but the pieces stay whole until both lines are
  // done.
  EXPECT_FALSE(Part<Level4::WaterMelon::WaterMelon>("LeftPiece")->Cutted);
  cut("Knife1");
  Wait(0.3f);
  EXPECT_EQ(round->PathIndex(), 2);
  // Two is the end of the path, so a line index of 3 is ignored.
  round->SetLineIndex(3);
  EXPECT_EQ(round->PathIndex(), 2);
  EXPECT_TRUE(Part<Level4::WaterMelon::WaterMelon>("LeftPiece")->Cutted);

  // The cut pieces slide apart, the right one by half a unit. This is the place it must return to,
  // not the one it had before the cut.
  const Vec3 slid = PositionOf(Part("RightPiece"));
  EXPECT_NEAR(slid.x, rightAtStart.x + 0.5f, 1e-3f);
  // Dropped on the table, away from the friends.
  ASSERT_TRUE(player().DragFrom(Part("RightPiece"), {7, -3}));
  Wait(0.6f);
  EXPECT_THAT(At("RightPiece"), IsAt(slid.x, slid.y));
}

TEST_F(Level4ServingTest, TheLastRoundWinsAfterPayingItsStars) {
  Enter();
  const int stars = Stars();
  // The white panel marks the win. By then all four rounds must have paid, 4 times 5 stars.
  ASSERT_TRUE(_play->PlayUntil([] { return Named("WhitePanel")->IsActive(); }));
  EXPECT_EQ(Stars(), stars + 20);
}

}  // namespace
