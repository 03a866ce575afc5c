#include "services/remote/remote_config_manager.h"

#include <fstream>

#include "engine/io/json_record.h"
#include "engine/io/temporary_folder.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/mutations.h"

namespace {

using ORU::Remote::RemoteConfigManager;
using ORU::Remote::RemoteState;
using Testing::Eventually;

// The game, with the configuration server on this machine.
class RemoteConfig : public GameTest {
 protected:
  RemoteConfig() {
    std::filesystem::create_directories(overlay.Path() / "settings");
    std::ofstream(overlay.Path() / "settings/config_manager.yaml") << "server: " << server.Url();
    Restart({.assetOverlay = overlay.Path()});
    RemoteConfigManager::OnLoadDone.Add(nullptr, [this](bool ok) { heard.push_back(ok); });
    host = Spawn("{name: Host, components: {CanvasGroup: {}}}")->GetComponent<CanvasGroup>();
  }

  void Fetch() {
    RemoteConfigManager::Init(*host, "com.example.tobrik");
    ASSERT_TRUE(Eventually([this] { return !heard.empty(); }, [this] { Step(); }));
  }

  TemporaryFolder overlay;
  Testing::LoopbackServer server;
  std::vector<bool> heard;
  Ref<CanvasGroup> host;
};

TEST_F(RemoteConfig, ReadsTheDocumentOfThePackage) {
  server.Serve("/GameConfigs/com.example.tobrik.txt",
               {R"({"isBlockRequest": true, "customStats": "hello", "later": 1})"});
  Fetch();
  EXPECT_THAT(heard, testing::ElementsAre(true));
  EXPECT_EQ(RemoteConfigManager::State(), RemoteState::ReadyToUse);
  EXPECT_TRUE(RemoteConfigManager::Instance()->RemoteStats()->IsBlockRequest());
  EXPECT_EQ(RemoteConfigManager::Instance()->RemoteStats()->CustomStats(), "hello");
}

TEST_F(RemoteConfig, ADocumentThatIsMissingCutShortOrNotJsonIsALoadFailure) {
  for (const auto& reply :
       std::vector<Testing::LoopbackServer::Reply>{{"<html>not here</html>"},
                                                   {"{\"isBlockRequest\": tr"},
                                                   {.body = "{}", .isCutShort = true},
                                                   {"gone", 404}}) {
    server.Serve("/GameConfigs/com.example.tobrik.txt", reply);
    heard.clear();
    Fetch();
    EXPECT_THAT(heard, testing::ElementsAre(false)) << reply.body;
    EXPECT_EQ(RemoteConfigManager::State(), RemoteState::LoadFail) << reply.body;
  }
  game().TakeErrors();
}

// Each download ends, in a success or a failure, however the document was damaged.
TEST_F(RemoteConfig, DamagedCopiesOfARealDocumentEndTheirDownload) {
  const std::string whole = ToJson(ORU::Remote::RemoteStats{});
  RandomGenerator random(5);
  int read = 0;
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    const std::string document = Testing::Mutated(whole, random);
    server.Serve("/GameConfigs/com.example.tobrik.txt", {document});
    heard.clear();
    Fetch();
    ASSERT_EQ(heard.size(), 1u) << document;
    ASSERT_EQ(RemoteConfigManager::State(),
              heard[0] ? RemoteState::ReadyToUse : RemoteState::LoadFail)
        << document;
    read += heard[0];
  }
  // Both ways were taken.
  EXPECT_GT(read, 0);
  EXPECT_LT(read, kRounds);
  game().TakeErrors();
}

}  // namespace
