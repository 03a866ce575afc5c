/*
 * Drives the skis choice by tapping the cards and checks the stars left, the ownership saved, and
 * the skis worn by the choice's character or by the skier. Buying and selecting take separate
 * taps, whereas a watched advert unlocks, selects and starts the run in one go.
 */
#include "shell/kit/unlock_entry.h"
#include "ski_run_test.h"

namespace {

class Level1SkisPicker : public SkiRunTest {
 protected:
  // Returned by reference, so a test sets the balance in the save data by assigning to it.
  static int& Stars() { return LocalDataManager::Instance().userData._starTotal; }
  static bool Owns(int id) { return UnlockEntry(0).Has(id); }
  // The button's first child is the lock, active for as long as the skis are not owned.
  static bool IsLocked(int card) { return Button(card)->Child(0)->IsActive(); }
  static Ref<SceneObject> Button(int card) {
    return Named("Card" + std::to_string(card))->FindInside("Skis");
  }
  // The skis that the choice's character wears.
  static int Worn() {
    const auto skis = Named("ChoiceTobrik")->FindInside("WornSkis")->Children();
    // The index of the first active pair is the id of the skis. With none active it equals the
    // number of pairs, which matches no id.
    return static_cast<int>(std::ranges::find_if(skis, [](auto& s) { return s->IsActive(); }) -
                            skis.begin());
  }
  void TapCard(int card) {
    ASSERT_TRUE(player().TapOn(Button(card))) << card;
    Wait(0.1f);
  }
  void Confirm() {
    Wait(1);
    ASSERT_TRUE(player().TapOn(Named("AcceptButton")->Child(1)));
    Wait(0.1f);
  }
  static int SkisOnTheRun() {
    const auto skis = Named("Skier")->FindInside("WornSkis")->Children();
    return static_cast<int>(std::ranges::find_if(skis, [](auto& s) { return s->IsActive(); }) -
                            skis.begin());
  }
};

TEST_F(Level1SkisPicker, ConfirmingAtOnceRidesTheFirstSkisAndTheFreeOnesSelectOnATap) {
  EXPECT_FALSE(IsLocked(0));
  EXPECT_FALSE(IsLocked(1));
  EXPECT_EQ(Worn(), 0);
  TapCard(1);
  EXPECT_EQ(Worn(), 1);
  TapCard(0);
  Confirm();
  EXPECT_FALSE(Named("ChooseSkisPanel")->IsActive());
  EXPECT_FALSE(Named("AcceptButton")->IsActiveInHierarchy());
  EXPECT_EQ(SkisOnTheRun(), 0);
}

TEST_F(Level1SkisPicker, BuyingSpendsTheExactPriceAndOnlyALaterTapSelects) {
  // 12 is the whole price of card 3, so the purchase must leave exactly 0.
  Stars() = 12;
  TapCard(3);
  EXPECT_EQ(Stars(), 0);
  EXPECT_TRUE(Owns(3));
  EXPECT_FALSE(IsLocked(3));
  EXPECT_EQ(Worn(), 0);
  TapCard(3);
  EXPECT_EQ(Worn(), 3);
  Confirm();
  EXPECT_EQ(SkisOnTheRun(), 3);

  // The next visit finds it unlocked.
  game().Open(SceneNames::kGameplay);
  EXPECT_FALSE(IsLocked(3));
  EXPECT_TRUE(IsLocked(4));
}

TEST_F(Level1SkisPicker, TooFewStarsBuyNothing) {
  Stars() = 19;
  TapCard(4);
  EXPECT_EQ(Stars(), 19);
  EXPECT_FALSE(Owns(4));
  EXPECT_TRUE(IsLocked(4));
  // The refused tap left nothing owned, so another one must not put the skis on either.
  TapCard(4);
  EXPECT_EQ(Worn(), 0);
}

TEST_F(Level1SkisPicker, AWatchedAdvertUnlocksItsSkisAndStartsTheRunWithThem) {
  TapCard(2);
  const auto advert = [] { return SceneObject::Find("LocalAdCard"); };
  ASSERT_TRUE(player().WaitUntil([&] { return advert() != nullptr; }, 10));
  // The advert's close button fills before it can be used.
  ASSERT_TRUE(player().WaitUntil(
      [&] {
        // Tapped again on each poll, since early taps have no effect. The card is looked up afresh
        // because the wait ends when it has gone.
        if (const auto card = advert()) player().TapOn(card->FindInside("CloseButton"));
        return !advert();
      },
      15));
  ASSERT_TRUE(player().WaitUntil([] { return Named("GameplayPanel")->IsActive(); }, 2));
  EXPECT_TRUE(Owns(2));
  EXPECT_FALSE(IsLocked(2));
  EXPECT_EQ(SkisOnTheRun(), 2);
  EXPECT_FALSE(Named("AcceptButton")->IsActiveInHierarchy());
}

}  // namespace
