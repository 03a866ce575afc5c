#include "services/house_server.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

HouseServerTest::HouseServerTest(Networks networks) {
  Write(overlay.Path() / "settings/kezads_config.yaml",
        fmt::format("isBlockAds: {2}\nenableLog: true\nuseInterstitialAd: true\n"
                    "useRewardVideoAd: true\nsendTrackingWhileEditor: false\n"
                    "server: {0}\ndevServer: \"\"\nuseDevServer: false\n"
                    "geolocationServer: \"{3}\"\napiKey: {1}\n"
                    "gameStoreIdAndroid: 11\ngameStoreIdIos: 12\n",
                    server->Url(), kApiKey, !networks.isHouseNetworkOn,
                    networks.hasLocationService ? server->Url() : ""));
  // Unit ids of the stand-in, 3 minutes between interstitials, as shipped; on every platform.
  const std::string adNetwork = fmt::format(
      "isBlockAds: {}\nenableLog: true\nuseTestID: true\nuseBannerAd: true\n"
      "useInterstitialAd: true\ninter_interval: 180\nuseRewardVideoAd: true\n"
      "rv_interval: 60\nuseRewardInterAd: true\n"
      "sortingLayerRewardInterPopup: Advert\norderInLayerRewardInterPopup: 10\n",
      !networks.isAdNetworkOn);
  Write(overlay.Path() / "settings/admob_config_ios.yaml", adNetwork);
  Write(overlay.Path() / "settings/admob_config_android.yaml", adNetwork);
  Run();
}

void HouseServerTest::Run() {
  Restart({.dataFolder = data.Path(), .assetOverlay = overlay.Path()});
}

std::string HouseServerTest::TestFile(const std::string& name) {
  std::ostringstream bytes;
  bytes << std::ifstream(TEST_DATA + name, std::ios::binary).rdbuf();
  return bytes.str();
}

std::string HouseServerTest::AdvertList(const Changes& changes) const {
  return fmt::format(
      R"({{"code": "200", "ad_count": 2, "data": [{{"id": 7, "title": "{}",
          "icon": "{}", "banner": "{}", "video_url": "{}", "install_url": "{}"}}]}})",
      changes.title, changes.icon.empty() ? server->Url("/files/icon.jpg") : changes.icon,
      server->Url("/files/banner.jpg"), server->Url("/files/video.mp4"),
      changes.installLink.value_or(kInstallLink));
}

std::string HouseServerTest::AdvertList() const { return AdvertList(Changes()); }

void HouseServerTest::ServeEverything() {
  server->Serve("/json/", {R"({"status": "success", "countryCode": "FR", "region": "IDF"})"});
  server->Serve("/api/v1/token/", {R"({"code": 200})"});
  server->Serve("/api/v1/ad-get/", {AdvertList()});
  for (const char* report : {"ad-impression", "ad-count", "ad-click"}) {
    server->Serve(fmt::format("/api/v1/{}/", report), {R"({"code": 200})"});
  }
  server->Serve("/files/icon.jpg", {TestFile("orange.jpg")});
  server->Serve("/files/banner.jpg", {TestFile("orange.jpg")});
  server->Serve("/files/video.mp4", {TestFile("red_then_blue.mp4")});
}

void HouseServerTest::StepUntil(const std::function<bool()>& isDone, const std::string& what) {
  ASSERT_TRUE(Testing::Eventually(isDone, [this] { Step(); })) << "never: " << what;
}

bool HouseServerTest::Logged(std::string_view fragment) {
  const auto lines = game().LogLines();
  return std::ranges::any_of(
      lines, [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}
