/*
 * Checks the dressing of the snowman from the base parts to the hat and the win, and the buying of
 * locked parts. Most tests roll the balls and reach their step with the fixture's helpers, then
 * read sprite names, scales and the snowman's state. Base parts settle as they are dropped, while
 * the later steps end when the accept button is tapped, so a choice can still be changed before
 * that. The last test plays nothing and compares sprite sizes in the settings.
 */
#include "engine/particles/particle_system.h"
#include "levels/level8/snow_man_so.h"
#include "shell/kit/unlock_entry.h"
#include "shell/save/local_data_manager.h"
#include "snow_man_fixture.h"

namespace {

using DressingTest = SnowManTest;

// Between the snowman and the strip.
constexpr Vec2 kBeside(3.8f, 2.8f);

TEST_F(DressingTest, KeepsEachBasePartAsItIsDroppedAndMovesOnAfterTheThird) {
  RollBothBalls();
  DropPart("BodyPartStrip", 1, kBeside);
  EXPECT_TRUE(Named("Head")->IsActive()) << "a pale hint stays";
  EXPECT_FLOAT_EQ(Named("Head")->transform().LocalScale().x, 1);
  EXPECT_LT(Named<Image>("Head")->Alpha(), 1);
  // The part let go beside him is back on the strip, ready to be dragged again.
  EXPECT_TRUE(Part("BodyPartStrip", 1)->object().IsActive());

  // Dropped out of their numbered order, as any order must do. The strip has to be there before
  // each drop and gone after the third.
  for (const int part : {2, 0, 1}) {
    EXPECT_TRUE(Named("BodyPartStrip")->IsActive());
    DropPart("BodyPartStrip", part);
    EXPECT_FALSE(Part("BodyPartStrip", part)->object().IsActive());
    EXPECT_FALSE(Named("AcceptButton")->IsActive());
  }
  EXPECT_FALSE(Named("BodyPartStrip")->IsActive());
  EXPECT_TRUE(Named("HandStrip")->IsActive());
  for (const char* part : {"Body", "Head", "Nose"}) {
    // Full opacity tells a placed part from the pale hint checked above.
    EXPECT_FLOAT_EQ(Named<Image>(part)->Alpha(), 1) << part;
    EXPECT_FLOAT_EQ(Named(part)->transform().LocalScale().x, 1) << part;
  }
  EXPECT_EQ(Reaction(), "") << "no reaction to the base parts";
}

TEST_F(DressingTest, WaitsForTheConfirmButtonAndKeepsTheLastPartDropped) {
  DressUpTo("EyeStrip");
  EXPECT_TRUE(snowMan().IsHandDone());
  // DressUpTo gave him part 0 of the hand strip, which fills both hands from one drop.
  EXPECT_EQ(SpriteName("HandLeft"), "hand_0_left");
  EXPECT_EQ(SpriteName("HandRight"), "hand_0_right");

  // The first eyes let go beside him are taken off again.
  DropPart("EyeStrip", 0, kBeside);
  EXPECT_FALSE(Named("Eye")->IsActive());

  // Dropped on his face as it is shown close up.
  const Vec2 face = PositionOf(Named("Eye"));
  DropPart("EyeStrip", 0, face);
  EXPECT_TRUE(Named("AcceptButton")->IsActive());
  // A second drop on the face replaces the first choice, still without a tap on the button.
  DropPart("EyeStrip", 1, face);
  EXPECT_EQ(SpriteName("Eye"), "eyes_1");
  DropPart("EyeStrip", 2, kBeside);
  EXPECT_EQ(SpriteName("Eye"), "eyes_1") << "a part let go beside him leaves the choice";
  // The step counts as done after the confirmation, not after a drop.
  EXPECT_FALSE(snowMan().IsEyeDone());

  Confirm();
  // Any of these five reactions will do.
  EXPECT_THAT(Reaction(),
              testing::AnyOf("Special", "Cheer", "Jump_Win", "Clap_Hand", "Idle_Laugh"));
  EXPECT_TRUE(snowMan().IsEyeDone());
  EXPECT_EQ(SpriteName("Eye"), "eyes_1");
  EXPECT_FALSE(Named("EyeStrip")->IsActive());
  EXPECT_TRUE(Named("MouthStrip")->IsActive());
}

TEST_F(DressingTest, ZoomsInOnTheFaceFromTheHandsToTheMouth) {
  // Noted before any zoom, to compare with where he stands at the end.
  const Vec3 standing = PositionOf(Named("SnowMan"));
  const auto scale = [] { return Named("SnowMan")->transform().LocalScale().x; };
  DressUpTo("HandStrip");
  DropPart("HandStrip", 0);
  // Dropping the hand does not zoom yet; confirming it does.
  EXPECT_FLOAT_EQ(scale(), 1);
  Confirm();
  EXPECT_FLOAT_EQ(scale(), 1.6f);
  EXPECT_THAT(PositionOf(Named("SnowMan")),
              IsAt(PositionOf(Named("ZoomPos")).x, PositionOf(Named("ZoomPos")).y));

  // Both face steps start at 1.6, so confirming the eyes must not zoom out; confirming the mouth
  // does.
  for (const char* step : {"EyeStrip", "MouthStrip"}) {
    EXPECT_FLOAT_EQ(scale(), 1.6f) << step;
    DropPart(step, 0);
    Confirm();
  }
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_THAT(PositionOf(Named("SnowMan")), IsAt(standing.x, standing.y));
}

TEST_F(DressingTest, TheHatGoesOnHisHeadAndTheFriendsCheerBeforeTheWin) {
  DressUpTo("HatStrip");
  const Ref<Character> juv = Named<Character>("Juv");
  DropPart("HatStrip", 0, PositionOf(Named("HatFront")));
  EXPECT_EQ(SpriteName("HatFront"), "hat_0_front");
  EXPECT_EQ(SpriteName("HatBack"), "hat_0_back");
  Confirm();
  EXPECT_TRUE(snowMan().IsHatDone());
  // Confirm itself waits 0.5 s after its tap, which makes up the rest.
  Wait(1.35f);  // 1.85 s after the tap
  EXPECT_THAT(PositionOf(juv),
              IsAt(PositionOf(Named("JuvPlace")).x, PositionOf(Named("JuvPlace")).y));
  const auto confetti = Named("ConfettiContainer")->GetComponentInChildren<ParticleSystem>();
  // 1.85 + 2 = 3.85 s, just before the win; the next wait takes it to 4.25 s, just after.
  Wait(2);
  EXPECT_FALSE(confetti->IsPlaying());
  Wait(0.4f);
  EXPECT_TRUE(confetti->IsPlaying()) << "won 4 s after the hat";
}

TEST_F(DressingTest, BuysALockedPartWithExactlyItsPrice) {
  struct Case {
    int stars;
    bool bought;
  };
  // The part costs 15 stars, so 14 is one too few and 15 is just enough.
  for (const Case& test : {Case{14, false}, Case{15, true}}) {
    SCOPED_TRACE(test.stars);
    // A new game for each case, so that progress and purchases do not carry over from the one
    // before.
    Restart({});
    SetUp();
    auto& saved = LocalDataManager::Instance().userData;
    saved._starTotal = test.stars;
    DressUpTo("HandStrip");
    const Ref<Level8::SnowManBodyPart> part = Part("HandStrip", 1);
    EXPECT_FALSE(part->IsUnlocked());
    // The tap is what buys the part, or is refused for want of stars.
    ASSERT_TRUE(player().TapOn(&part->object()));
    EXPECT_EQ(part->IsUnlocked(), test.bought);
    EXPECT_EQ(part->object().FindInside("Lock")->IsActive(), !test.bought);
    // Buying takes 15 - 15 = 0; a refusal leaves all 14 stars.
    EXPECT_EQ(saved._starTotal, test.bought ? 0 : test.stars);
    EXPECT_EQ(UnlockEntry(7).Has(711), test.bought);

    // An owned part is dragged like any other.
    DropPart("HandStrip", 1);
    // No hand was put on before this, so after a refusal HandLeft still shows the picture it began
    // with.
    EXPECT_EQ(SpriteName("HandLeft"), test.bought ? "hand_1_left" : "hand_0_left");
  }
}

// Under a held finger a hat grows both its pictures; a part that is not owned grows none.
TEST_F(DressingTest, OnlyAnOwnedPartGrowsUnderTheFingerAndAHatGrowsWhole) {
  DressUpTo("HatStrip");
  // Hat 0 is owned and grows to 1.2; hat 1 is locked and stays at 1.
  for (const auto& [index, pressed] : {std::pair(0, 1.2f), std::pair(1, 1.0f)}) {
    const Ref<SceneObject> hat = &Part("HatStrip", index)->object();
    const auto at = Playtest::TouchPoint(hat);
    ASSERT_TRUE(at) << index;
    player().Press(*at);
    // Holds long enough for the growth to finish before it is measured.
    Wait(0.4f);
    for (const char* picture : {"Back", "Front"}) {
      EXPECT_NEAR(hat->FindInside(picture)->transform().LocalScale().x, pressed, 1e-3f)
          << "hat " << index << ", " << picture;
    }
    player().Release();
    // Straight after the release both pictures must be back at exactly their normal size.
    for (const char* picture : {"Back", "Front"}) {
      EXPECT_EQ(hat->FindInside(picture)->transform().LocalScale().x, 1) << index << picture;
    }
  }
}

TEST_F(DressingTest, APartCanBePulledOutAfterTheStripWasScrolledByHand) {
  RollBothBalls();
  ScrollByHand("BodyPartStrip");
  // All three must come out of the scrolled strip, or the hand strip would not follow.
  for (int base = 0; base < 3; ++base) DropPart("BodyPartStrip", base);
  ScrollByHand("HandStrip");
  DropPart("HandStrip", 0);
  // The button shows that the hand, too, was pulled out and put on.
  EXPECT_TRUE(Named("AcceptButton")->IsActive());
}

using SnowManPartsTest = GameTest;

TEST_F(SnowManPartsTest, EveryPartOfAKindSitsInTheSameFrame) {
  const auto parts = LoadSettings<Level8::SnowManSO>("levels/level8/snow_man_parts");
  ASSERT_TRUE(parts);
  const auto& hands = parts->handPart;
  const auto& hats = parts->hatPart;
  const std::vector<Sprite>* kinds[] = {
      &parts->eyePart.eye, &parts->mouthPart.mouth, &parts->scarfPart.scarf,
      &hands.leftHand,     &hands.rightHand,        &hands.handOnBoard,
      &hats.hatBack,       &hats.hatFront,          &parts->shirtNutPart.shirtNut};
  // Sizes are compared within a kind, so different kinds may differ. An empty kind passes, as
  // front() is not reached without a sprite.
  for (const auto* kind : kinds) {
    for (const Sprite& sprite : *kind) {
      EXPECT_EQ(sprite->size, kind->front()->size)
          << sprite->name << " beside " << kind->front()->name;
    }
  }
}

}  // namespace
