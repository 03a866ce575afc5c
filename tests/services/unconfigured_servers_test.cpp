#include "engine/core/log.h"
#include "playtest/playthrough.h"
#include "services/ads/ads_manager.h"
#include "services/ads/const_value.h"
#include "services/housead/kez_ads_manager.h"
#include "services/housead/kez_ads_networking.h"
#include "services/remote/remote_config_manager.h"
#include "support/game_test.h"

namespace {

using namespace ORU;
using testing::IsEmpty;

// The game as it ships, with every server address empty.
class UnconfiguredServers : public GameTest {
 protected:
  int Count(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(fragment) != line.npos; }));
  }

  std::vector<std::string> lines;
  std::vector<std::string> faults;
  Log::Listener listener{[this](Log::Level level, std::string_view line) {
    lines.emplace_back(line);
    if (level != Log::Level::Info) faults.emplace_back(line);
  }};
};

TEST_F(UnconfiguredServers, EachServiceSaysOnceThatItIsOffAndNothingIsAFault) {
  Playtest::Playthrough playthrough(player(), {.level = 1});
  ASSERT_TRUE(playthrough.Finish().won);

  // What used to try the house server again: a show that finds no advert, and the reports.
  auto& house = Ads::AdsManager::Instance().KezAdsControl();
  std::vector<bool> finished;
  EXPECT_FALSE(house.ShowInterstitial("", [&](bool shown) { finished.push_back(shown); }));
  EXPECT_THAT(finished, testing::ElementsAre(false));
  for (const char* report : {Ads::ConstValue::AdImpression, Ads::ConstValue::AdCount}) {
    Ads::KezAdsNetworking::PostData(report);
  }
  Wait(2);

  EXPECT_THAT(faults, IsEmpty());
  EXPECT_EQ(Count("The house ad network is off: no server is configured"), 1);
  EXPECT_EQ(Count("The remote configuration is off: no server is configured"), 1);
  EXPECT_EQ(Count("Unable to get the stats on the server"), 0) << "nothing was tried";
  EXPECT_EQ(Count("The location lookup is off"), 0) << "nothing is posted to look it up for";
  EXPECT_EQ(Remote::RemoteConfigManager::State(), Remote::RemoteState::LoadFail);
  EXPECT_FALSE(house.HasAds());
}

}  // namespace
