#include "engine/core/random.h"
#include "services/house_server.h"
#include "support/mutations.h"

namespace {

// The house network settles, with its adverts or with a logged failure, however its server's
// replies were damaged.
class HouseReplyFuzz : public HouseServerTest {
 protected:
  // Plays one run against the damaged reply; true when adverts came of it.
  bool Settles(const std::string& path, const std::string& reply) {
    Run();
    ServeEverything();
    server->Serve(path, {reply});
    House();
    StepUntil(
        [&] {
          return House().HasAdsFromServer() || Logged("Updating user data fail") ||
                 Logged("Requesting ads infor fail") || Logged("Requested ads infor");
        },
        reply);
    // Downloads, if any, end on this machine's server within moments.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    StepUntil(
        [&] {
          return House().HasAdsFromServer() || !Logged("Requested ads infor") ||
                 Logged("Download fail") || std::chrono::steady_clock::now() > until;
        },
        reply);
    const bool isReady = House().HasAdsFromServer();
    game().TakeErrors();
    return isReady;
  }

  // Damages the advert list with stand-ins for its addresses, so that a damaged address is no
  // address at all rather than one that is looked up on the network.
  std::string DamagedAdvertList(Engine::RandomGenerator& random) const {
    std::string list = Testing::Mutated(
        R"({"code": "200", "ad_count": 2, "data": [{"id": 7, "title": "Pellowick",
            "icon": "@icon", "banner": "@banner", "video_url": "@video", "install_url": "@link"}]})",
        random);
    for (const auto& [stand_in, address] : {std::pair{"@icon", server->Url("/files/icon.jpg")},
                                            {"@banner", server->Url("/files/banner.jpg")},
                                            {"@video", server->Url("/files/video.mp4")},
                                            {"@link", std::string(kInstallLink)}}) {
      if (const auto at = list.find(stand_in); at != std::string::npos) {
        list.replace(at, std::string_view(stand_in).size(), address);
      }
    }
    return list;
  }
};

TEST_F(HouseReplyFuzz, DamagedRepliesEndInAdvertsOrALoggedFailure) {
  Engine::RandomGenerator random(11);
  constexpr int kRounds = 40;
  int ready = 0;
  for (int round = 0; round < kRounds; ++round) {
    ready += Settles("/api/v1/ad-get/", DamagedAdvertList(random));
  }
  for (int round = 0; round < kRounds / 4; ++round) {
    ready += Settles("/api/v1/token/", Testing::Mutated(R"({"code": 200})", random));
    ready += Settles(
        "/json/",
        Testing::Mutated(R"({"status": "success", "countryCode": "FR", "region": "IDF"})", random));
  }
  // Both ways were taken.
  EXPECT_GT(ready, 0);
  EXPECT_LT(ready, kRounds + kRounds / 2);
}

}  // namespace
