#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/const_value.h"
#include "services/ads/safe_call_back.h"
#include "services/housead/ad_asset.h"
#include "services/housead/kez_ads_config.h"

namespace ORU::Ads {

namespace Format {
class InterstitialsAdsFormat;
class VideoRewardAdsFormat;
}  // namespace Format

// The house ad network: fetches the server's adverts, keeps one for later runs and shows them on
// screens of its own.
class KezAdsManager : public SafeCallBack {
 public:
  using AdAsset = Ads::AdAsset;
  using AdGetData = Ads::AdGetData;

  // Null when there is no settings asset.
  static KezAdsConfig* Config();
  // False when the settings are missing, block the network or name no server.
  static bool IsSwitchedOn();

  void Setup();

  bool HasAds() const { return IsDefaultAssetsAble() || HasAdsFromServer(); }
  bool HasAdsFromServer() const { return IsSwitchedOn() && isAdsAssetsAble; }
  bool IsDefaultAssetsAble() const { return defaultAssets != nullptr; }
  bool IsInforAdsAble() const { return adsStats.has_value(); }
  const std::optional<AdGetData>& AdsStats() const { return adsStats; }

  // Whether an advert is now on screen; if not, a callback has already run.
  bool ShowInterstitial(const std::string& showPos, std::function<void(bool)> onShowAdFinished);
  bool ShowRewardVideo(const std::string& showPos, Callback onSuccess, Callback onClosed);

  // Each is created on first use, for the screen's orientation at that moment.
  Format::InterstitialsAdsFormat& InterAds();
  Format::VideoRewardAdsFormat& VideoRewardAds();

 private:
  static void Log(const std::string& message, const char* title = ConstValue::KezAds);

  void LoadDefaultAssets();
  void OverrideDefaultAssets(const AdAsset& adAsset);
  void RequestInforAndDownloadAdsAssets();
  void RequestAdsInfor(Callback onComplete);
  bool ReadAdsInfor(const std::string& reply);
  void RequestAdsAssets();
  const AdAsset* GetAdAsset();
  const AdAsset* GetDefaultAssetIfHas();

  std::optional<AdGetData> adsStats;
  std::vector<std::unique_ptr<AdAsset>> listAdAssets;
  std::unique_ptr<AdAsset> defaultAssets;
  Ref<Format::InterstitialsAdsFormat> interAds;
  Ref<Format::VideoRewardAdsFormat> videoRewardAds;
  bool isRequestingInfor = false;
  bool isAdsAssetsAble = false;
  bool isRequestingAdsAssets = false;
};

}  // namespace ORU::Ads
