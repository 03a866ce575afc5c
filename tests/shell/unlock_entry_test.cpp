#include "shell/kit/unlock_entry.h"

#include "engine/data/assets.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Entry = UserData::UnlockedItemInLevel;

class UnlockEntryTest : public GameTest {
 protected:
  static UserData& Progress() { return LocalDataManager::Instance().userData; }
  static UserData Saved() { return BinaryDataManager<LocalData>::LoadData().Unpack(); }
};

TEST_F(UnlockEntryTest, AnEntryThatTheSaveLacksIsAddedWithItsDefaultsAndSaved) {
  Progress().unlockedAllLevelItems = {{0, {0, 1, 3}}};
  EXPECT_TRUE(UnlockEntry(7).Has(760)) << "the snowman's hat comes free";
  EXPECT_FALSE(UnlockEntry(5).Has(0)) << "a level with nothing to unlock gets an empty entry";
  EXPECT_TRUE(UnlockEntry(0).Has(3)) << "an entry that is there is kept as it is";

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
  EXPECT_EQ(Saved()._starTotal, 7);
  EXPECT_THAT(Saved().unlockedAllLevelItems[2]._listIdItem, ElementsAre(0, 1, 2, 4));
}

TEST_F(UnlockEntryTest, WithNoSettingsAssetTheProgressLivesOnButIsNotSaved) {
  const TemporaryFolder empty;
  Assets::SetFolders({empty.Path().string()});
  Progress()._starTotal = 5;
  EXPECT_THAT(game().TakeErrors(), ElementsAre(testing::HasSubstr("Data manager")));
  LocalDataManager::Instance().SaveLocalData();
  EXPECT_EQ(Progress()._starTotal, 5);
  EXPECT_TRUE(std::filesystem::is_empty(game().DataFolder()));
}

}  // namespace
