/*
 * Plays the first tent's three steps: pulling the handle up, tapping in four pegs and choosing a
 * skin. The tests read the result from object positions, sprite names and star counts. The pull
 * tests work by touch alone, while the peg and skin tests jump ahead through the controller's
 * OnChangeToStep calls. The skin fixture builds on the plain one by handing it five stars before
 * the level opens.
 */
#include "level5_fixture.h"
#include "levels/level5/first_tent/first_tent_controller.h"
#include "shell/kit/unlock_entry.h"

using Level5::FirstTent::FirstTentController;

namespace {

class FirstTentTest : public Level5Test {
 protected:
  void SetUp() override { OpenAt(0, 1, _stars); }

  float AnchoredY(std::string_view name) { return Named(name)->rect().AnchoredPosition().y; }
  const std::string& PictureOf(std::string_view name) {
    return Named<Image>(name)->GetSprite()->name;
  }
  // Takes world units, whereas AnchoredY reads the handle's anchored position, which gains about
  // 100 for each world unit: a pull of 2 lifts it from 145 to about 345.
  void Pull(float worldUnits) {
    ASSERT_TRUE(
        player().WaitUntil([] { return Playtest::TouchPoint(Named("Handle")).has_value(); }));
    player().DragFrom(Named("Handle"), Where("Handle") + Vec2{0, worldUnits}, 0.5f);
  }

  int _stars = 0;
};

TEST_F(FirstTentTest, AShortPullBouncesBackAndMayBeTriedAgainASecondLater) {
  const Vec2 rest = Where("Handle");
  Pull(2);  // to about 345 of the 500 needed
  Wait(0.7f);
  EXPECT_THAT(Where("Handle"), IsAt(rest.x, rest.y));
  EXPECT_EQ(PictureOf("Pavilion"), "pavilion_heap");

  player().Drag(rest, rest + Vec2{0, 4}, 0.3f);  // still locked
  EXPECT_THAT(Where("Handle"), IsAt(rest.x, rest.y));

  // Together with the earlier wait and drag this outlasts the one-second lock, so the next press
  // takes hold.
  Wait(1);
  player().Press(rest);
  player().MoveTo(rest + Vec2{0, 3.2f});
  player().Wait(0.1f);
  EXPECT_GT(AnchoredY("Handle"), 420);
  // The rope is 55 long with the handle at its rest of 145 and grows one for one with it, so a
  // handle at 465 gives 375.
  EXPECT_NEAR(Named("Rope")->rect().SizeDelta().y, 55 + AnchoredY("Handle") - 145, 1);
  player().MoveTo(rest - Vec2{0, 1});  // it never goes below its rest
  player().Wait(0.1f);
  EXPECT_GE(AnchoredY("Handle"), 145);
  player().Release();
}

TEST_F(FirstTentTest, APullHighEnoughRaisesTheTentAndLeadsToThePegs) {
  Pull(6);
  Wait(3);
  EXPECT_EQ(PictureOf("Pavilion"), "pavilion_rise_3");
  EXPECT_FLOAT_EQ(AnchoredY("Handle"), 140);
  EXPECT_FLOAT_EQ(AnchoredY("Flag"), 412);
  // Same rule as during the pull: 55 + 140 - 145 = 50.
  EXPECT_NEAR(Named("Rope")->rect().SizeDelta().y, 50, 1);
  EXPECT_FALSE(Shown("PegStep"));
  Wait(4);
  EXPECT_TRUE(Shown("PegStep"));
  EXPECT_TRUE(Shown("RopeStep"));
}

TEST_F(FirstTentTest, APegTakesThreeTapsThatAreNotTooQuick) {
  FirstTentController::Ins->OnChangeToStepTwo();
  const Ref<SceneObject> zone = Named("PegStep")->FindInside("Peg0")->FindInside("TapZone");
  ASSERT_TRUE(player().WaitUntil([&] { return Playtest::TouchPoint(zone).has_value(); }));
  const Ref<SceneObject> nail = Named("PegStep")->FindInside("Peg0")->FindInside("Nail");
  const float top = nail->rect().AnchoredPosition().y;

  player().TapOn(zone);
  player().TapOn(zone);  // within the 0.2 s lock
  // Only one of the two taps counts, so the nail is down 53 and not 106. The wait also clears the
  // lock for the next tap.
  Wait(0.4f);
  EXPECT_FLOAT_EQ(nail->rect().AnchoredPosition().y, top - 53);
  // Two of these three taps finish the peg at 3 * 53 = 159, and the spare one must not drive it
  // deeper.
  for (int tap = 0; tap < 3; ++tap) {
    player().TapOn(zone);
    Wait(0.3f);
  }
  EXPECT_FLOAT_EQ(nail->rect().AnchoredPosition().y, top - 159);

  for (int peg = 1; peg < 4; ++peg) {
    const Ref<SceneObject> next = Named("PegStep")->FindInside("Peg" + std::to_string(peg));
    ASSERT_TRUE(player().WaitUntil(
        [&] { return Playtest::TouchPoint(next->FindInside("TapZone")).has_value(); }));
    for (int tap = 0; tap < 3; ++tap) {
      player().TapOn(next->FindInside("TapZone"));
      Wait(0.3f);
    }
  }
  EXPECT_TRUE(player().WaitUntil([] { return Shown("SkinStep").Get() != nullptr; }, 4));
}

class FirstTentSkinTest : public FirstTentTest {
 protected:
  void SetUp() override {
    // Must be set before the base SetUp, which passes it to OpenAt.
    _stars = 5;
    FirstTentTest::SetUp();
    FirstTentController::Ins->OnChangeToStepTwo();
    FirstTentController::Ins->OnChangeToStepThree();
    ASSERT_TRUE(
        player().WaitUntil([] { return Playtest::TouchPoint(Named("Skin3")).has_value(); }));
    Wait(1);
  }

  Ref<SceneObject> Card(int skin) {
    return Named("Skin" + std::to_string(skin))->FindInside("Picture");
  }
  bool Locked(int skin) {
    return Named("Skin" + std::to_string(skin))->FindInside("Lock")->IsActive();
  }
};

TEST_F(FirstTentSkinTest, BuysASkinWithExactlyItsPriceButOnlyShowsItOnTheNextTap) {
  EXPECT_FALSE(Locked(0));
  EXPECT_TRUE(Locked(2));
  player().TapOn(Card(2));  // costs 10
  EXPECT_TRUE(Locked(2));
  EXPECT_EQ(Stars(), 5);

  player().TapOn(Card(1));  // costs 5
  EXPECT_FALSE(Locked(1));
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(UnlockEntry(4).Has(11));
  EXPECT_EQ(PictureOf("Preview"), "pavilion_rise_3");
  EXPECT_FALSE(Shown("AcceptButton"));

  player().TapOn(Card(1));
  EXPECT_EQ(PictureOf("Preview"), "pavilion_closed_1");
  EXPECT_FALSE(Named("RopeStep")->FindInside("Rigging"));
  Wait(0.6f);
  ASSERT_TRUE(player().TapOn(Named("AcceptButton")->FindInside("Button")));
  Wait(0.1f);
  EXPECT_FALSE(Shown("FirstTentPanel"));
  EXPECT_EQ(Level5::TentLook(*Controller().BuiltTent(0), 0)->GetSprite()->name,
            "pavilion_closed_1");

  // OpenAt restarts the game on the same save folder with the star total back at 0, so skin 1 can
  // be open only because the purchase was saved.
  OpenAt(0);  // a second visit
  FirstTentController::Ins->OnChangeToStepThree();
  Wait(0.1f);
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(Locked(2));
}

TEST_F(FirstTentSkinTest, GrowsThePreviewOnceAndIgnoresTheSkinShown) {
  const Vec2 size = Named("Preview")->rect().SizeDelta();
  player().TapOn(Card(0));
  EXPECT_THAT(Named("Preview")->rect().SizeDelta(), IsAt(size.x, size.y + 100));
  Wait(0.6f);
  player().TapOn(Card(0));  // the same skin: the button does not swing in again
  Step();
  const float turn = Named("AcceptButton")->transform().EulerAngles().z;
  // The angle may read as just under a full turn, so 357 counts as 3 degrees off upright.
  EXPECT_LT(std::min(turn, 360 - turn), 6);
  EXPECT_THAT(Named("Preview")->rect().SizeDelta(), IsAt(size.x, size.y + 100));
}

}  // namespace
