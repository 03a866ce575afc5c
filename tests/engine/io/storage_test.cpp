/*
 * Checks that file writes, and the key-value store on top of them, give back whole data or none.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/io/files.h"
#include "engine/io/key_value_store.h"
#include "engine/io/temporary_folder.h"

namespace Engine {
namespace {

class Storage : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Built from the folder, so it must be declared after it. The inner folder has to come into
  // being with the first write.
  std::filesystem::path file = folder.Path() / "inner" / "file";
};

TEST_F(Storage, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
  EXPECT_FALSE(Files::Read(file));
  Files::WriteAtomically(file, AsBytes("old"));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers just the soft limit; with the hard limit kept, the process may raise it again.
  const rlimit tiny{8, usual.rlim_max};
  // The signal would by default end the process. Once ignored, the write call fails instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(Files::WriteAtomically(file, AsBytes("far more than eight bytes")), IoError);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(AsText(*Files::Read(file)), "old");
  // A single entry in the folder means that the failed write left no partial file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Storage, TheStoreKeepsWhatWasSaved) {
  KeyValueStore store(file);
  store.SetInt("count", -3);
  store.SetString("digits", "12");
  store.SetString("gone", "x");
  store.DeleteKey("gone");
  ASSERT_TRUE(store.Save());
  store.SetInt("unsaved", 1);

  const KeyValueStore again(file);
  EXPECT_EQ(again.GetInt("count"), -3);
  EXPECT_EQ(again.GetString("digits"), "12");
  // Text made of digits is not read as a number, so the default 0 comes back.
  EXPECT_EQ(again.GetInt("digits"), 0);
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_FALSE(again.HasKey("unsaved"));
}

TEST_F(Storage, ADamagedStoreReadsAsEmpty) {
  // The second and fourth texts hold a good "a" before the damage, so a half-loaded store would
  // show it.
  for (const char* text : {"", R"({"a":1,"b)", "[1]", R"({"a":1,"b":[]})"}) {
    Files::WriteAtomically(file, AsBytes(text));
    EXPECT_FALSE(KeyValueStore(file).HasKey("a")) << text;
  }
}

}  // namespace
}  // namespace Engine
