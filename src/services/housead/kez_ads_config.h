#pragma once

#include <string>

#include "engine/prelude.h"

namespace ORU::Ads {

// The house network's settings asset. Servers are addresses without a path.
struct KezAdsConfig {
  static constexpr const char* kAssetName = "KezAds config";

  void Describe(Fields& fields);

  bool EnableLog() const { return enableLog; }
  bool UseInterstitialAd() const { return useInterstitialAd; }
  bool UseRewardVideoAd() const { return useRewardVideoAd; }
  bool IsBlockAds() const { return isBlockAds; }
  const std::string& ApiKey() const { return apiKey; }
  bool SendTrackingWhileEditor() const { return sendTrackingWhileEditor; }
  int GameStoreId() const;
  // The chosen server; empty when none is configured.
  const std::string& Server() const { return useDevServer ? devServer : server; }
  std::string URL() const { return Server() + "/api/v1"; }

  bool enableLog = false;
  bool useDevServer = false;
  bool sendTrackingWhileEditor = false;
  bool isBlockAds = false;
  bool useInterstitialAd = false;
  bool useRewardVideoAd = false;
  int gameStoreIdAndroid = 0;
  int gameStoreIdIos = 0;
  std::string apiKey;
  std::string server;
  std::string devServer;
  std::string geolocationServer;
};

}  // namespace ORU::Ads
