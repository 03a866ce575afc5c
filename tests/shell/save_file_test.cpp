/*
 * Tests the save file byte by byte in a temporary folder, without launching the game. A UserData
 * is packed into a LocalData record, which is written as a preamble, a length, JSON text and an
 * end byte; Load goes the same way back. When something cannot be read, the original bytes are
 * kept in a .damaged file, an error is logged, and whatever could be read is returned. The later
 * tests damage streams at random, make a write fail, remove the folder and kill a process as it
 * saves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "engine/io/temporary_folder.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "shell/save/save_stream.h"
#include "support/mutations.h"

using namespace Engine;
using namespace std::string_literals;

namespace {

using Store = BinaryDataManager<LocalData>;

// The s suffix keeps the zero bytes; a plain literal would end at the first one. The literal
// before "data" is closed early because a hex escape takes in every hex digit that follows, and d
// and a are such digits.
const std::string kPreamble =
    "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"
    "\x0c\x02\0\0\0\x3dTobrik, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
    "\x05\x01\0\0\0\x09LocalData\x01\0\0\0\x04"
    "data\x06\x02\0\0\0"
    "\x09\x03\0\0\0"
    "\x11\x03\0\0\0\x01\0\0\0"
    "\x06\x04\0\0\0"s;

class SaveFile : public testing::Test {
 protected:
  SaveFile() {
    // Must come before the first Load or Save, which find their folder through this service.
    Services::Provide(std::make_shared<DataFolders>(DataFolders{folder.Path()}));
    Store::dataPath() = "/progress.oru";
  }
  ~SaveFile() override { EndRun(); }

  static void Save(const UserData& progress) {
    LocalData record;
    record.Pack(progress);
    Store::SaveData(record);
  }
  static UserData Load() { return Store::LoadData().Unpack(); }

  std::string Contents(const std::string& suffix = "") const {
    return std::string(AsText(Files::Read(path + suffix).value()));
  }
  void Put(std::string_view bytes) const { Files::WriteAtomically(path, AsBytes(bytes)); }

  // Declared before `path`, whose initialiser uses it, since members are initialised in the order
  // of declaration.
  TemporaryFolder folder;
  std::string path = folder.Path() / "progress.oru";
  int errors = 0;
  // Adds one for a message of level Error and nothing for other levels.
  Log::Listener listener{
      [this](Log::Level level, std::string_view) { errors += level == Log::Level::Error; }};
};

TEST_F(SaveFile, ANewFileHasExactlyTheseBytes) {
  // Loading with no file present gives the defaults and also writes them, which the next check
  // reads. A missing file is not an error.
  EXPECT_EQ(Load(), UserData{});
  EXPECT_EQ(Contents(), kPreamble + "\xa6\x01" + R"({
    "_starTotal": 0,
    "_isMuted": false,
    "_chosenLevel": 0,
    "_openGameCounting": 0,
    "_adCounting": 0,
    "unlockedAllLevelItems": [
)" + "        \n    ]\n}\x0b");
  EXPECT_EQ(errors, 0);
}

TEST_F(SaveFile, AShorterSaveReplacesALongerOneWhole) {
  // The default unlocks make this file the longer one, so any of its bytes left behind would show
  // in the exact comparison below.
  Save({._starTotal = 100, .unlockedAllLevelItems = UserData::DefaultUnlocks()});
  const UserData progress{5, true, 8, -2, 7, {{3, {0, 4}}}};
  Save(progress);
  EXPECT_EQ(Load(), progress);
  EXPECT_EQ(Contents(), kPreamble + "\x9c\x02" + R"({
    "_starTotal": 5,
    "_isMuted": true,
    "_chosenLevel": 8,
    "_openGameCounting": -2,
    "_adCounting": 7,
    "unlockedAllLevelItems": [
        {
            "_levelId": 3,
            "_listIdItem": [
                0,
                4
            ]
        }
    ]
})" + "\x0b");
}

TEST_F(SaveFile, ReadsPastMissingKeysUnknownKeysAndTrailingBytes) {
  Put(SaveStream::Wrap(R"({"_chosenLevel":4,"later":[1]})") + "left over");
  // Keys that are absent take the defaults of a new UserData.
  EXPECT_EQ(Load(), UserData{._chosenLevel = 4});
  EXPECT_EQ(errors, 0);
}

TEST_F(SaveFile, EachDamagedFileIsKeptAsideAndANewRecordStarts) {
  std::string otherClass = SaveStream::Wrap("{}");
  // Five letters replace five, giving OtherData. The length stored before the name stays right, so
  // only the name itself can cause the refusal.
  otherClass.replace(otherClass.find("LocalData"), 5, "Other");
  const std::vector<std::string> damaged = {
      "",
      otherClass,
      kPreamble + "\x02{}",                         // no end
      kPreamble + "\x02{}\x0a",                     // another record
      kPreamble + "\xff\xff\xff\xff\x07{}\x0b",     // claims 2 GB
      kPreamble + "\x82\x80\x80\x80\x80\0{}\x0b"s,  // a length of six bytes
      SaveStream::Wrap("not JSON"),
      SaveStream::Wrap(R"({"unlockedAllLevelItems":3})"),
  };
  for (const std::string& bytes : damaged) {
    Put(bytes);
    EXPECT_EQ(Load(), UserData{});
  }
  // One error for each damaged file, so none is passed over and none is reported twice.
  EXPECT_EQ(errors, std::ssize(damaged));
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // The first copy has no number and the second is .damaged-2, so index 1 gives 2. Earlier
    // copies are not overwritten.
    EXPECT_EQ(Contents(i == 0 ? ".damaged" : fmt::format(".damaged-{}", i + 1)), damaged[i]);
  }
}

// One field that cannot be read costs that field alone. The original is kept aside, and the file
// holds the mended progress at once.
TEST_F(SaveFile, AFieldThatCannotBeReadKeepsItsNewValueAndTheRestIsKept) {
  const UserData saved{137, true, 6, 12, 3, UserData::DefaultUnlocks()};
  const std::string json = ToJson(saved);
  // The expected result of the last two cases, which damage the entry of level 1; that entry has
  // to be the second in the default unlocks.
  UserData withoutSecondEntry = saved;
  withoutSecondEntry.unlockedAllLevelItems.erase(withoutSecondEntry.unlockedAllLevelItems.begin() +
                                                 1);
  struct Case {
    std::string from, to;
    UserData found;
  };
  // Each case replaces `from` with `to` in the JSON and lists the progress that should remain.
  // 3000000000 is a valid JSON number but above the int limit of 2147483647. In the fifth case the
  // added key "x" takes over the old list, so the text remains valid JSON and only the type of the
  // field is wrong.
  const std::vector<Case> cases = {
      {R"("_isMuted":true)",
       R"("_isMuted":0)",
       {137, false, 6, 12, 3, saved.unlockedAllLevelItems}},
      {R"("_starTotal":137)",
       R"("_starTotal":"many")",
       {0, true, 6, 12, 3, saved.unlockedAllLevelItems}},
      {R"("_chosenLevel":6)",
       R"("_chosenLevel":3000000000)",
       {137, true, 0, 12, 3, saved.unlockedAllLevelItems}},
      {R"("_adCounting":3)",
       R"("_adCounting":[3])",
       {137, true, 6, 12, 0, saved.unlockedAllLevelItems}},
      {R"("unlockedAllLevelItems":[)",
       R"("unlockedAllLevelItems":3,"x":[)",
       {137, true, 6, 12, 3, {}}},
      // A damaged entry goes alone: its level gets its default items back when it asks.
      {R"({"_levelId":1,"_listIdItem":[0,1]})", R"({"_levelId":1,"_listIdItem":[0,true]})",
       withoutSecondEntry},
      {R"({"_levelId":1,"_listIdItem":[0,1]})", R"({"_levelId":"one","_listIdItem":[0,1]})",
       withoutSecondEntry},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string damaged = json;
    // If the text were missing, replace would throw on npos; this names the case instead, for
    // example after a change to the default unlocks.
    ASSERT_NE(damaged.find(cases[i].from), damaged.npos) << cases[i].from;
    damaged.replace(damaged.find(cases[i].from), cases[i].from.size(), cases[i].to);
    const std::string bytes = SaveStream::Wrap(damaged);
    Put(bytes);
    EXPECT_EQ(Load(), cases[i].found) << cases[i].to;
    // The count runs on over the cases, so after case i it is i + 1.
    EXPECT_EQ(errors, static_cast<int>(i) + 1) << "logged once: " << cases[i].to;
    EXPECT_EQ(Contents(i == 0 ? ".damaged" : fmt::format(".damaged-{}", i + 1)), bytes);
    LocalData mended;
    mended.Pack(cases[i].found);
    // Nothing has called Save here, so the mended file must have been written by Load itself.
    EXPECT_EQ(Contents(), mended.ToStream()) << cases[i].to;
  }
}

TEST_F(SaveFile, MangledStreamsAreRefusedOrReadButNeverCrash) {
  LocalData record;
  record.Pack({._starTotal = 25, .unlockedAllLevelItems = UserData::DefaultUnlocks()});
  const std::string whole = record.ToStream();
  // Takes every beginning that is shorter than the whole stream, the empty one included. Since the
  // end byte comes last, none of them is complete.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    std::vector<std::string> unread;
    ASSERT_FALSE(record.FromStream(whole.substr(0, length), unread)) << length;
  }
  // A fixed seed gives the same damage on every run, so a failing round can be repeated.
  RandomGenerator random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = whole;
    for (int hits = random.Range(1, 4); hits > 0; --hits) {
      random.Pick(bytes) = static_cast<char>(random.Range(0, 256));
    }
    std::vector<std::string> unread;
    // Either outcome is allowed. A stream that is accepted must still have its preamble intact and
    // must unpack without throwing, even if its JSON text is damaged.
    if (!record.FromStream(bytes, unread)) continue;
    ASSERT_TRUE(bytes.starts_with(kPreamble));
    ASSERT_NO_THROW(record.Unpack());
  }
}

// Whatever a damaged file gives is what the next launch finds, and it can be saved again. Half the
// rounds damage the file anywhere; the others damage only the text inside, which then gets as far
// as the reader of the progress.
TEST_F(SaveFile, DamagedCopiesOfARealFileGiveProgressThatLastsAndSaves) {
  LocalData record;
  record.Pack({._starTotal = 137,
               ._isMuted = true,
               ._chosenLevel = 6,
               ._openGameCounting = 12,
               ._adCounting = 3,
               .unlockedAllLevelItems = UserData::DefaultUnlocks()});
  const std::string whole = record.ToStream();
  RandomGenerator random(11);
  int setAside = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    // In odd rounds the damaged text is wrapped afresh, so its length and end byte are right and
    // the damage reaches the JSON reader.
    Put(round % 2 == 0 ? Testing::Mutated(whole, random)
                       : SaveStream::Wrap(Testing::Mutated(record.data[0], random)));
    const int errorsBefore = errors;
    UserData found;
    ASSERT_NO_THROW(found = Load()) << round;
    // Counts the rounds in which this Load logged an error, as it does when it sets a file aside.
    setAside += errors > errorsBefore;
    // The second Load reads what the first one left, so a repair made in memory but not in the
    // file would show here.
    ASSERT_EQ(Load(), found) << round;
    Save(found);
    ASSERT_EQ(Load(), found) << round;
  }
  // Both ways were taken, and often.
  EXPECT_GT(setAside, 10);
  EXPECT_GT(kRounds - setAside, 10);
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  Save({._starTotal = 7});
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers the soft limit and keeps the hard one, so the process may raise it again afterwards.
  // kPreamble alone is longer than 100 bytes, so no save can fit.
  const rlimit diskIsFull{100, usual.rlim_max};
  // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
  // the write fail with an error that Save can log.
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &diskIsFull);
  Save({._starTotal = 8});
  // Put back before the checks, since the limit holds for any file that this process writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, handler);

  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Load()._starTotal, 7);
}

TEST_F(SaveFile, AVanishedFileIsMadeAgain) {
  Load();
  // Removes the folder as well as the file, so Save has to create both again.
  std::filesystem::remove_all(folder.Path());
  Save({._starTotal = 9});
  EXPECT_EQ(Load()._starTotal, 9);
}

TEST_F(SaveFile, AProcessKilledWhileSavingLeavesTheOldOrTheNewProgress) {
  const UserData small{._starTotal = 1};
  // The 300 items make this file much longer than the small one, so a mixture of the two could not
  // pass for either.
  const UserData large{._starTotal = 2, .unlockedAllLevelItems = {{0, std::vector<int>(300)}}};
  Save(small);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // Only the child sees 0, and it stays in this loop until it is killed, so it never runs the
    // rest of the test.
    while (child == 0) {
      Save(large);
      Save(small);
    }
    // Grows from 1000 to 1000 + 39 * 170 = 7630 microseconds, so the kill lands at different
    // points of a save.
    usleep(1000 + round * 170);
    kill(child, SIGKILL);
    // Waits until the child is gone, so nothing else writes the file while Load reads it.
    waitpid(child, nullptr, 0);
    const UserData found = Load();
    ASSERT_TRUE(found == small || found == large) << round;
  }
  EXPECT_EQ(errors, 0);
}

}  // namespace
