#include "app/installation.h"
#include "engine/data/asset_check.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// The game's assets, with some files of a test's own laid over them.
class AssetChecks : public GameTest {
 protected:
  AssetChecks() { Restart({.assetOverlay = _folder.Path()}); }

  static std::string Read(const std::string& file) {
    return std::string(AsText(Files::Read(App::Installation::Locate().assets / file).value()));
  }
  void Write(const std::string& file, std::string_view text) {
    Files::WriteAtomically(_folder.Path() / file, AsBytes(text));
  }

  TemporaryFolder _folder;
};

TEST_F(AssetChecks, ASoundThatTheCodeAsksForAndTheTableLacksIsAnError) {
  const std::string table = Read("settings/sounds.yaml");
  std::string without;
  for (std::size_t start = 0, end; start < table.size(); start = end + 1) {
    end = std::min(table.find('\n', start), table.size());
    const std::string_view line(table.data() + start, end - start);
    if (line.find("name: Star,") == std::string_view::npos) without.append(line).push_back('\n');
  }
  Write("settings/sounds.yaml", without);
  CheckAssets();
  EXPECT_THAT(game().TakeErrors(), Contains(HasSubstr("the sound 'Star'")));
}

TEST_F(AssetChecks, AnAnimationThatTheCodePlaysAndTheRigLacksIsAnError) {
  const std::string rig = Read("cast/animations/cheering.yaml");
  std::string renamed = rig;
  for (std::size_t at = 0; (at = renamed.find("Jump_Win:", at)) != std::string::npos;) {
    renamed.replace(at, 9, "Jump_Won:");
  }
  ASSERT_NE(renamed, rig);
  Write("cast/animations/cheering.yaml", renamed);
  CheckAssets();
  EXPECT_THAT(game().TakeErrors(), Contains(HasSubstr("Jump_Win")));
}

}  // namespace
