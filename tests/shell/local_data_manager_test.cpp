/*
 * Checks when progress reaches the save file: on the first Intro, on a pause and on quitting.
 * Progress is the live data in memory and Saved reads the file anew, so a difference between them
 * shows that no save took place.
 */
#include "shell/save/local_data_manager.h"

#include "engine/data/scenes.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::EndsWith;

class SavedProgress : public GameTest {
 protected:
  static UserData& Progress() { return LocalDataManager::Instance().userData; }
  static UserData Saved() { return BinaryDataManager<LocalData>::LoadData().Unpack(); }
};

TEST_F(SavedProgress, TheFirstIntroSeedsTheDefaultUnlocksAndSavesThem) {
  game().Launch();
  ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 1));
  EXPECT_EQ(Saved().unlockedAllLevelItems, UserData::DefaultUnlocks());

  // A list that holds anything is never seeded again.
  Progress().unlockedAllLevelItems = {{6, {3}}};
  // Saved before Intro opens again, so seeding would have to replace a list present both in memory
  // and in the file.
  LocalDataManager::Instance().SaveLocalData();
  game().Open("Intro");
  EXPECT_EQ(Saved().unlockedAllLevelItems, (std::vector<UserData::UnlockedItemInLevel>{{6, {3}}}));
}

TEST_F(SavedProgress, APauseSavesAResumeDoesNotAndQuittingSaves) {
  Progress()._starTotal = 4;
  game().SetPaused(true);
  Step();
  EXPECT_THAT(game().LogLines(), Contains(EndsWith("local data True")));
  EXPECT_EQ(Saved()._starTotal, 4);

  Progress()._starTotal = 6;
  game().SetPaused(false);
  Step();
  EXPECT_THAT(game().LogLines(), Contains(EndsWith("local data False")));
  // Memory holds 6 by now, but the file keeps the 4 from the pause.
  EXPECT_EQ(Saved()._starTotal, 4);

  Progress()._starTotal = 9;
  game().Quit();
  Step();
  EXPECT_EQ(Saved()._starTotal, 9);
}

}  // namespace
