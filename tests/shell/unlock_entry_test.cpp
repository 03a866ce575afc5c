/*
 * Checks how unlocked items are filled in, paid for and saved. The tests set stars and entries
 * directly in the shared manager's userData, act through a fresh UnlockEntry for a level, and then
 * compare what a load gives back. The purchase test also reads the file whenever a save is logged,
 * so it sees the states in between and not just the last one.
 */
#include "shell/kit/unlock_entry.h"

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "shell/gameplay/star_increase.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using Entry = UserData::UnlockedItemInLevel;

class UnlockEntryTest : public GameTest {
 protected:
  static UserData& Progress() { return LocalDataManager::Instance().userData; }
  static UserData Saved() { return BinaryDataManager<LocalData>::LoadData().Unpack(); }
  // What a game killed at this moment would find, read without writing anything.
  UserData OnDisk() {
    const auto bytes =
        Files::Read(game().DataFolder().string() + BinaryDataManager<LocalData>::dataPath());
    LocalData record;
    std::vector<std::string> unread;
    // The order matters: a missing file must stop the chain before bytes is dereferenced. The
    // expectation is not fatal, so after a failure the record is still unpacked and returned.
    EXPECT_TRUE(bytes && record.FromStream(AsText(*bytes), unread) && unread.empty());
    return record.Unpack();
  }
};

TEST_F(UnlockEntryTest, AnEntryThatTheSaveLacksIsAddedWithItsDefaultsAndSaved) {
  Progress().unlockedAllLevelItems = {{0, {0, 1, 3}}};
  EXPECT_TRUE(UnlockEntry(7).Has(760)) << "the snowman's hat comes free";
  EXPECT_FALSE(UnlockEntry(5).Has(0)) << "a level with nothing to unlock gets an empty entry";
  EXPECT_TRUE(UnlockEntry(0).Has(3)) << "an entry that is there is kept as it is";

  // Missing entries are appended in the order they were asked for, so level 7 stands before level
  // 5, and level 0 keeps its place.
  const std::vector<Entry> entries = Saved().unlockedAllLevelItems;
  ASSERT_THAT(entries, SizeIs(3));
  EXPECT_EQ(entries[0], (Entry{0, {0, 1, 3}}));
  EXPECT_EQ(entries[1], UserData::DefaultUnlocks().back());
  EXPECT_EQ(entries[2], (Entry{5, {}}));
}

TEST_F(UnlockEntryTest, BuyingAddsTheItemOnceAndSpendsItsPriceOnce) {
  Progress()._starTotal = 12;
  Progress().unlockedAllLevelItems = UserData::DefaultUnlocks();
  EXPECT_TRUE(UnlockEntry(2).Buy(4, 5));
  EXPECT_TRUE(UnlockEntry(2).Buy(4, 5)) << "owned already";
  // 12 stars less one price of 5 leave 7; a second charge would leave 2.
  EXPECT_EQ(Saved()._starTotal, 7);
  // Level 2 starts with items 0, 1 and 2, so the bought item 4 comes last, and once.
  EXPECT_THAT(Saved().unlockedAllLevelItems[2]._listIdItem, ElementsAre(0, 1, 2, 4));
}

// Each save is a moment at which the game may be killed: every state the file passes through holds
// the item with its stars spent, or neither.
TEST_F(UnlockEntryTest, APurchaseIsSavedWholeOrNotAtAll) {
  struct Case {
    std::vector<Entry> entries;
    int price;
    std::vector<int> bought;
  };
  for (const Case& c : {Case{UserData::DefaultUnlocks(), 5, {0, 1, 2, 4}},
                        Case{{}, 5, {0, 1, 2, 4}},  // the entry is added with its defaults first
                        Case{{{2, {0}}}, 0, {0, 4}}}) {
    Progress()._starTotal = 12;
    Progress().unlockedAllLevelItems = c.entries;
    // Puts the starting state on disk before the listener exists, so this save is not among the
    // recorded states.
    LocalDataManager::Instance().SaveLocalData();
    std::vector<UserData> states;
    {
      // The listener lives only in this block, so it records the saves of the purchase and nothing
      // later.
      const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line.ends_with("save data")) states.push_back(OnDisk());
      });
      ASSERT_TRUE(UnlockEntry(2).Buy(4, c.price));
    }
    // One more read after the purchase checks the final state, whichever moment of a save the log
    // line marks.
    states.push_back(OnDisk());
    EXPECT_THAT(states.back().unlockedAllLevelItems, Contains(Entry{2, c.bought}));
    for (const UserData& state : states) {
      // A missing entry counts as not owned, and so does an item listed twice, since the count
      // must be exactly one.
      const auto entry = std::ranges::find(state.unlockedAllLevelItems, 2, &Entry::_levelId);
      const bool owned = entry != state.unlockedAllLevelItems.end() &&
                         std::ranges::count(entry->_listIdItem, 4) == 1;
      // At price 5 a state must hold 7 stars with the item or 12 without it. At price 0 it is 12
      // either way, so there the list of bought items checked above is what tells.
      EXPECT_EQ(state._starTotal, owned ? 12 - c.price : 12) << "price " << c.price;
    }
  }
}

// Outside the gameplay scene nobody shows the counter, and a shortfall changes nothing.
TEST_F(UnlockEntryTest, TooFewStarsWithNoGameplayHostBuyAndSpendNothing) {
  Progress()._starTotal = 3;
  Progress().unlockedAllLevelItems = UserData::DefaultUnlocks();
  EXPECT_FALSE(UnlockEntry(2).Buy(4, 5));
  StarIncrease::DecreaseStar(5);
  EXPECT_EQ(Saved()._starTotal, 3);
  EXPECT_THAT(Saved().unlockedAllLevelItems[2]._listIdItem, Not(Contains(4)));
}

TEST_F(UnlockEntryTest, WithNoSettingsAssetTheProgressLivesOnButIsNotSaved) {
  const TemporaryFolder empty;
  Assets::SetFolders({empty.Path().string()});
  Progress()._starTotal = 5;
  // The error has to be taken here, because ending the game fails the test for any error still in
  // its log.
  EXPECT_THAT(game().TakeErrors(), ElementsAre(testing::HasSubstr("Data manager")));
  LocalDataManager::Instance().SaveLocalData();
  EXPECT_EQ(Progress()._starTotal, 5);
  EXPECT_TRUE(std::filesystem::is_empty(game().DataFolder()));
}

}  // namespace
