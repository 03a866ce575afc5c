/*
 * Tests paying, spending and buying with stars, comparing the total in memory with the one in the
 * save file. Payments need no scene, but the tests that watch the counter shake first call
 * OpenGameplay, which picks a level that is built, opens Gameplay and notes where the counter
 * rests. Without such a level those tests are skipped.
 */
#include <climits>

#include "shell/gameplay/game_manager.h"
#include "shell/gameplay/level_catalog.h"
#include "shell/gameplay/star_increase.h"
#include "shell/kit/unlock_entry.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"

namespace {

class StarWallet : public GameTest {
 protected:
  static int& Total() { return LocalDataManager::Instance().userData._starTotal; }
  static int SavedTotal() { return BinaryDataManager<LocalData>::LoadData().Unpack()._starTotal; }

  // The gameplay scene with its star counter, or false when no level is built to show it.
  bool OpenGameplay() {
    const auto catalog = LoadSettings<LevelCatalog>(LevelCatalog::kResourceName);
    int& chosen = LocalDataManager::Instance().userData._chosenLevel;
    // `chosen` refers to the stored level, so the search itself makes the choice. The catalog
    // counts from 0, hence the - 1. If nothing is found, it ends at kLevelCount + 1.
    for (chosen = 1; chosen <= kLevelCount && !catalog->Find(chosen - 1); ++chosen) {
    }
    if (chosen > kLevelCount) return false;
    game().Launch();  // for the managers that the first scenes make
    game().Open("Gameplay");
    counter = Named<RectTransform>("StarTotal");
    rest = counter->AnchoredPosition();
    return true;
  }

  Ref<RectTransform> counter;
  Vec2 rest;
};

TEST_F(StarWallet, PaysUpToTheLimitAndSavesAtOnceWhateverTheFileHeld) {
  struct Case {
    int before, paid, after;
  };
  // A total below 0 counts as 0 before the payment, so -7 and 2 give 2. INT_MAX - 1 plus 5 would
  // overflow an int, yet must end at 999. Payments of 0 or less change nothing.
  for (const Case c : {Case{0, 5, 5},
                       {995, 10, 999},
                       {INT_MAX - 1, 5, 999},
                       {INT_MIN, 3, 3},
                       {-7, 2, 2},
                       {40, 0, 40},
                       {40, -3, 40}}) {
    Total() = c.before;
    StarIncrease::IncreaseStar(c.paid);
    EXPECT_EQ(Total(), c.after) << c.before << " + " << c.paid;
    if (c.paid > 0) {
      EXPECT_EQ(SavedTotal(), c.after) << c.before << " + " << c.paid;
    }
  }
}

TEST_F(StarWallet, SpendingMoreThanTheTotalSpendsNothingAndShakesTheCounterBackToRest) {
  if (!OpenGameplay()) GTEST_SKIP() << "no level is built";
  Total() = 10;
  StarIncrease::DecreaseStar(4);
  EXPECT_EQ(SavedTotal(), 6);

  // Each refusal comes 0.05 s after the last, while the counter is still away from rest. A shake
  // that took its current place as home would leave it displaced at the end.
  for (int quick = 0; quick < 3; ++quick) {
    StarIncrease::DecreaseStar(50);
    Wait(0.05f);
    EXPECT_NE(counter->AnchoredPosition(), rest) << "it shakes";
  }
  Wait(2);
  EXPECT_EQ(Total(), 6);
  EXPECT_THAT(counter->AnchoredPosition(), IsAt(rest.x, rest.y));
}

TEST_F(StarWallet, AnItemOwnedAlreadyCostsNothingAndShakesNothingEvenWithTooFewStars) {
  if (!OpenGameplay()) GTEST_SKIP() << "no level is built";
  Total() = 0;
  // The purchase succeeds with a total of 0 and a price of 50, so ownership has to be looked at
  // before the price.
  EXPECT_TRUE(UnlockEntry(0).Buy(1, 50)) << "the second skis come free";
  Wait(0.05f);
  EXPECT_THAT(counter->AnchoredPosition(), IsAt(rest.x, rest.y));
  EXPECT_EQ(Total(), 0);
}

}  // namespace
