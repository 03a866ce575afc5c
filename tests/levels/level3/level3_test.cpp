/*
 * Plays the cooking level by hand, from the first order to the start of later stages. The tests
 * share one path: a food dropped on its slot becomes a dish, a bottle held over the dish starts
 * the cooking and may pay a star, and the cooked dish is dragged to its friend. The fixture's
 * helpers bring a test to the right point, and each has to run before the objects it leads to can
 * be looked up. Stars and owned sauces are read from and written to the running save.
 */
#include "level3_fixture.h"

#include "toolkit/animation/animation_spine_controller.h"

namespace {

using Level3Test = Level3Fixture;

// The first order is food 1. Food 0 on the slot and food 1 on the friend's face are both refused,
// so the dish appears only when the right food meets the right place.
TEST_F(Level3Test, TakesOnlyTheOrderedFoodOnTheGrill) {
  const auto sausage = FoodPiece(0);
  ASSERT_TRUE(sausage);
  player().DragFrom(sausage->object(), Centre(Named("Slot0")));
  Wait(0.3f);
  EXPECT_FALSE(Dish(0).object().IsActive());
  EXPECT_TRUE(sausage->object().IsActive()) << "a refused piece goes back to its plate";

  const auto drumstick = FoodPiece(1);
  player().DragFrom(drumstick->object(), Face(0));
  Wait(0.3f);
  EXPECT_FALSE(Dish(0).object().IsActive()) << "a friend takes no raw food";

  PlaceFirstDish();
  EXPECT_TRUE(Dish(0).object().IsActive());
  EXPECT_EQ(Dish(0).GetImage()->GetSprite(),
            Level3::Level3_Controller::Ins->GetItemSO()._foodItemList[1].foodSprite.front());
  Step();
  EXPECT_EQ(Named("FoodContainer")->ChildCount(), 0);
}

TEST_F(Level3Test, ALockedSauceIsBoughtOnlyWithEnoughStars) {
  PlaceFirstDish();
  const auto herb = Bottle(3);
  ASSERT_TRUE(herb);
  EXPECT_FALSE(herb->IsUnlocked());

  // The price is 10: four stars buy nothing and stay untouched, while 25 leave 15.
  Stars() = 4;
  player().TapOn(herb->object());
  EXPECT_FALSE(herb->IsUnlocked());
  EXPECT_EQ(Stars(), 4);
  EXPECT_THAT(OwnedSauces(), testing::ElementsAre(0, 1, 2));

  Stars() = 25;
  player().TapOn(herb->object());
  EXPECT_TRUE(herb->IsUnlocked());
  EXPECT_EQ(Stars(), 15);
  EXPECT_THAT(OwnedSauces(), testing::ElementsAre(0, 1, 2, 3));

  // The 15 stars left would cover the price again, so an unchanged count shows that the second tap
  // charged nothing.
  player().TapOn(herb->object());
  EXPECT_EQ(Stars(), 15) << "a bought sauce is not paid for twice";
}

TEST_F(Level3Test, ASauceBoughtInOneStageIsOwnedInTheNext) {
  PlaceFirstDish();
  Stars() = 25;
  player().TapOn(Bottle(4)->object());
  ServeFirstDish();
  PlaceDishes(2);
  // The bottles go when a stage ends, so the bottle is looked up again here instead of being kept
  // from before.
  EXPECT_TRUE(Bottle(4)->IsUnlocked());
  EXPECT_FALSE(Bottle(3)->IsUnlocked());
}

TEST_F(Level3Test, ASaveThatLostTheSaucesEntryGetsTheDefaultSaucesBack) {
  // The entry goes missing while the level is already running. The defaults must therefore come
  // back during play, without the level being entered again.
  std::erase_if(LocalDataManager::Instance().userData.unlockedAllLevelItems, [](const auto& entry) {
    return entry._levelId == Level3::Level3_Controller::kSauceEntry;
  });
  FinishFirstStage();
  PlaceDishes(2);
  for (const int sauce : {0, 1, 2}) EXPECT_TRUE(Bottle(sauce)->IsUnlocked()) << sauce;
  EXPECT_FALSE(Bottle(3)->IsUnlocked());
  EXPECT_THAT(OwnedSauces(), testing::ElementsAre(0, 1, 2));
}

TEST_F(Level3Test, AWantedSauceHeldThreeSecondsPaysAStar) {
  PlaceFirstDish();
  Wait(1.5f);
  const int wanted = Slot(0).SourceIndex();
  // Both choices, 0 and 1, are sauces owned from the start, so the other bottle is never a locked
  // one. If 2 is wanted, 0 is held; if 0 is wanted, 1 is held.
  const int other = wanted == 0 ? 1 : 0;
  Stars() = 0;

  // Half a second longer than the three needed, so the wrong sauce is the only reason left for
  // getting no star.
  Hold(Bottle(other), 0, 3.5f);
  Wait(1.5f);
  EXPECT_EQ(Stars(), 0) << "only the wanted sauce counts";
  EXPECT_TRUE(Named("Dish0")->FindInside("Process")->IsActive())
      << "but any sauce starts the cooking";

  Hold(Bottle(wanted), 0, 2.5f);
  Wait(1.5f);
  EXPECT_EQ(Stars(), 0) << "let go too soon";
  EXPECT_EQ(Slot(0).SourceIndex(), wanted);

  Hold(Bottle(wanted), 0, 3.4f);
  Wait(1.5f);
  EXPECT_EQ(Stars(), 1);
  // Once it is paid for, the friend moves on to a different sauce.
  EXPECT_NE(Slot(0).SourceIndex(), wanted);
}

// A sweep that crosses the dish within one frame of 1/30 s is seen by one physics step, which the
// turn outlasts, or by two, which both see the bottle upright before its turn has first moved it.
TEST_F(Level3Test, AQuickSweepAtThirtyFramesASecondStartsTheCookingAndLeavesTheBottleUpright) {
  PlaceFirstDish();
  const auto bottle = Bottle(0);
  const auto from = Playtest::TouchPoint(bottle->object());
  ASSERT_TRUE(from);
  const Vec2 beside = Centre(Named("Slot0")) + Vec2(0, 3.5f);
  player().Press(*from);
  player().MoveTo(beside);
  // Off the grid of 60 frames a second, so that no frame ends right on a physics step.
  game().Step(1.0f / 120);

  for (const int steps : {1, 2}) {
    // The alignment counts from this point, so the two sweep frames have to follow directly: onto
    // the dish in the first, and off it in the second, which holds the chosen number of physics
    // steps.
    AlignSlowFrames(steps, beside);
    SlowFrame(AboveDish(0));
    SlowFrame(beside);
    // Ten more frames, a third of a second, give a turn that started late the time to show.
    for (int frame = 0; frame < 10; ++frame) {
      SlowFrame(beside);
      EXPECT_NEAR(bottle->transform().EulerAngles().z, 0, 1e-3f)
          << steps << " steps, frame " << frame;
    }
    EXPECT_TRUE(Named("Dish0")->FindInside("Process")->IsActive()) << steps << " steps";
  }
  // The counterpart of the sweep: the same ten frames spent over the dish turn the bottle all the
  // way.
  for (int frame = 0; frame < 10; ++frame) SlowFrame(AboveDish(0));
  EXPECT_NEAR(bottle->transform().EulerAngles().z, 160, 1e-3f) << "held, it pours";
  player().MoveTo(beside, 0);
  player().Release();
}

// A bottle between two dishes is turned by the one that is still there. Leaving the place of the
// one already eaten must not cook that again out of sight: its friend would ask next stage for it.
TEST_F(Level3Test, ABottleLeavingThePlaceOfAnEatenDishDoesNotCookItAgain) {
  CookSecondStage();
  ASSERT_TRUE(player().DragFrom(Dish(0).object(), Face(0)));
  ASSERT_FALSE(Dish(0).object().IsActive()) << "eaten";

  const auto bottle = Bottle(0);
  player().Press(*Playtest::TouchPoint(bottle->object()));
  player().MoveTo(Centre(Named("Slot1")) + Vec2(0, 3.5f));
  // Midway between the seats the bottle reaches both places, though only the second still has a
  // dish. Moving on to seat 1 then makes it leave the empty place.
  player().MoveTo((AboveDish(0) + AboveDish(1)) / 2.0f, 0);
  Step(2);
  ASSERT_NE(bottle->transform().EulerAngles().z, 0) << "turning over the second dish";
  player().MoveTo(AboveDish(1), 0);
  Wait(0.5f);
  EXPECT_FALSE(Named("Dish0")->FindInside("Process")->IsActive());
  player().Release();
}

TEST_F(Level3Test, ADishCooksThroughItsPicturesInTwentySeconds) {
  PlaceFirstDish();
  const auto& pictures = Level3::Level3_Controller::Ins->GetItemSO()._foodItemList[1].foodSprite;
  ASSERT_EQ(pictures.size(), 4);
  const auto bottle = Bottle(0);
  player().Press(*Playtest::TouchPoint(bottle->object()));
  player().MoveTo(AboveDish(0));
  // The clock below starts when the cooking does, not when the finger arrives. Letting go right
  // after shows that the dish cooks on without the bottle.
  ASSERT_TRUE(
      player().WaitUntil([] { return Named("Dish0")->FindInside("Process")->IsActive(); }, 2));
  player().Release();

  // The pictures change at a quarter, a half and three quarters of the time.
  for (const auto& [seconds, picture] : {std::pair{4.8f, 0}, {5, 1}, {5, 2}, {5, 3}}) {
    // The checks fall at 4.8, 9.8, 14.8 and 19.8 seconds, each 0.2 before the next change at 5,
    // 10, 15 or 20. A picture that changes early is caught, and so is one that is late by nearly a
    // whole quarter.
    Wait(seconds);
    EXPECT_EQ(Dish(0).GetImage()->GetSprite(), pictures[picture]) << "picture " << picture;
    EXPECT_FALSE(Dish(0).FinishedCooking());
  }
  Wait(0.5f);
  EXPECT_TRUE(Dish(0).FinishedCooking());
  EXPECT_TRUE(Named("Dish0")->FindInside("Done")->IsActive());
}

TEST_F(Level3Test, ACookedDishIsEatenAndPaysAStar) {
  PlaceFirstDish();
  EXPECT_FALSE(Playtest::TouchPoint(Dish(0).object())) << "raw dishes stay on the grill";
  // Half a second starts the cooking but is too short to earn the sauce's star. The wait then
  // outlasts the 20 seconds of cooking.
  Hold(Bottle(0), 0, 0.5f);
  Wait(21);
  ASSERT_TRUE(Dish(0).FinishedCooking());

  Stars() = 0;
  ASSERT_TRUE(player().DragFrom(Dish(0).object(), Face(0)));
  EXPECT_FALSE(Dish(0).object().IsActive()) << "eaten";
  Wait(1.5f);
  EXPECT_EQ(Stars(), 1);
  EXPECT_TRUE(player().WaitUntil([] { return bool(SceneObject::Find("Customer1")); }, 5))
      << "the next stage begins";
}

TEST_F(Level3Test, AFriendRefusesAnotherFriendsDish) {
  CookSecondStage();

  const auto& merin = *Named("Customer0")
                           ->FindInside("Skeleton")
                           ->GetComponent<ORU::Animation::AnimationSpineController>();
  // Taken before the drag, since the refused dish has to return to exactly this place.
  const Vec3 place = Dish(1).transform().Position();
  ASSERT_TRUE(player().DragFrom(Dish(1).object(), Face(0)));
  EXPECT_EQ(merin.CurrentAnim(), "Sit_Shake_Head");
  Wait(0.3f);
  EXPECT_TRUE(Dish(1).object().IsActive());
  EXPECT_THAT(Dish(1).transform().Position(), IsAt(place.x, place.y)) << "back on the grill";

  ASSERT_TRUE(player().DragFrom(Dish(1).object(), Face(1)));
  EXPECT_FALSE(Dish(1).object().IsActive()) << "eaten by its own friend";
}

// The bottles go when a stage ends, also the one that is pouring in the child's hand.
TEST_F(Level3Test, ABottleThatGoesWhilePouringStopsThePourSound) {
  PlaceFirstDish();
  Hold(Bottle(0), 0, 0.5f);
  Wait(21);
  ASSERT_TRUE(player().DragFrom(Dish(0).object(), Face(0)));

  Ref<Level3::Source> bottle;
  // The stage is ending, but its bottles are still there for a moment. Any unlocked one that can
  // be touched will do.
  player().WaitUntil([&] {
    for (const auto& child : Named("SourceContainer")->Children()) {
      if (child->GetComponent<Level3::Source>()->IsUnlocked() && Playtest::TouchPoint(child)) {
        bottle = child->GetComponent<Level3::Source>();
      }
    }
    return bool(bottle);
  });
  ASSERT_TRUE(bottle);
  player().Press(*Playtest::TouchPoint(bottle->object()));
  player().MoveTo(AboveDish(0));
  Wait(0.2f);
  EXPECT_TRUE(IsPlaying("DropSource"));
  // The reference turns empty when the bottle is destroyed, here while the finger is still down.
  ASSERT_TRUE(player().WaitUntil([&] { return !bottle; }, 5));
  Step();
  EXPECT_FALSE(IsPlaying("DropSource"));
  // The finger lets go with no bottle left in it, and the next stage must still bring its foods.
  player().Release();
  EXPECT_TRUE(player().WaitUntil([] { return Named("FoodStrip1")->IsActive(); }, 10));
}

}  // namespace
