#pragma once

#include <optional>
#include <string>

#include "engine/io/temporary_folder.h"
#include "services/ads/ads_manager.h"
#include "services/housead/kez_ads_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

// The game with the house ad server and the geolocation service on this machine, and the outside
// ad network switched off unless a test asks for it. The persistent folder outlives restarts.
class HouseServerTest : public GameTest {
 protected:
  static constexpr const char* kApiKey = "key-5f3a9c71";
  static constexpr const char* kInstallLink = "https://store.example.com/pellowick";

  struct Networks {
    bool isAdNetworkOn = false;
    bool isHouseNetworkOn = true;
    bool hasLocationService = true;
  };
  explicit HouseServerTest(Networks networks);
  HouseServerTest() : HouseServerTest(Networks()) {}

  // Ends this run and starts another with the same settings and folder.
  void Run();
  // A whole exchange: location, token, a list of one advert, and its three files.
  void ServeEverything();
  // What differs from the usual advert, whose files are on the server.
  struct Changes {
    std::string title = "Pellowick";
    std::string icon;
    std::optional<std::string> installLink;
  };
  // The "ad-get" reply, with one advert.
  std::string AdvertList(const Changes& changes) const;
  std::string AdvertList() const;
  // Until `isDone`, stepping frames as real time passes.
  void StepUntil(const std::function<bool()>& isDone, const std::string& what);
  bool Logged(std::string_view fragment);

  static ORU::Ads::AdsManager& Ads() { return ORU::Ads::AdsManager::Instance(); }
  static ORU::Ads::KezAdsManager& House() { return Ads().KezAdsControl(); }
  static std::string TestFile(const std::string& name);

  TemporaryFolder overlay;
  TemporaryFolder data;
  std::optional<Testing::LoopbackServer> server{std::in_place};
};
