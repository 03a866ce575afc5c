/*
 * Holds the ad settings as plain data with defaults, getters to read them and methods that derive
 * the identifiers. Describe binds the fields, and AdsAdmob then decides from the getters what to
 * set up and request. By default ads are not blocked but every format is off, so each format has
 * to be switched on.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "sdk/ad_network.h"

namespace ORU::Ads {

// EnumNames lists its names in this same order, so change the two together.
enum class BannerSizeOp {
  SmartBanner,
  Banner_320x50,
  MediumRectangle_300x250,
  IABBanner_468x60,
  Leaderboard_728x90
};

std::vector<std::string_view> EnumNames(BannerSizeOp);

// The ad network's settings asset; there is one for each platform.
struct AdmobConfig {
  static constexpr const char* AssetNameCommon = "Admob config android-ios";
  // AdsAdmob::Setup loads by this name on Android and by the next one elsewhere, so each must
  // match the name of its asset.
  static constexpr const char* AssetNameAndroid = "Admob config android";
  static constexpr const char* AssetNameIOS = "Admob config ios";

  void Describe(Fields& fields);

  bool EnableLog() const { return enableLog; }
  bool UseTestID() const { return useTestID; }
  bool IsBlockAds() const { return isBlockAds; }
  // Setup calls this on the empty settings it makes when the asset cannot be loaded, which keeps
  // the network from being started.
  void SetIsBlockAds(bool isBlocked) { isBlockAds = isBlocked; }
  bool RequestOnLoadFailed() const { return requestOnLoadFailed; }
  bool UseBannerAd() const { return useBannerAd; }
  BannerSizeOp BannerSize() const { return bannerSize; }
  bool ShowBannerOnBottom() const { return showBannerOnBottom; }
  bool AutoShowBanner() const { return autoShowBanner; }
  bool UseInterstitialAd() const { return useInterstitialAd; }
  float Inter_Interval() const { return inter_interval; }
  bool UseRewardVideoAd() const { return useRewardVideoAd; }
  float Rv_interval() const { return rv_interval; }
  bool UseRewardInterAd() const { return useRewardInterAd; }
  // A reference into this object, valid only as long as the settings live.
  const std::string& SortingLayerRewardInterPopup() const { return sortingLayerRewardInterPopup; }
  int OrderInLayerRewardInterPopup() const { return orderInLayerRewardInterPopup; }

  // The identifiers in use: the network's test ones with `useTestID`, none for a format that is
  // off.
  std::string AppId() const;
  // This and the next three are worked out on each call, so they follow a later change of a switch
  // or of `useTestID`. An empty result means that the format is off or has no id configured.
  std::string BannerID() const;
  std::string InterID() const;
  std::string RewardVideoID() const;
  std::string RewardInterID() const;

  bool enableLog = false;
  bool useTestID = false;
  bool isBlockAds = false;
  // The one switch that is on by default.
  bool requestOnLoadFailed = true;
  std::string appID;
  bool useBannerAd = false;
  std::string bannerID;
  BannerSizeOp bannerSize = BannerSizeOp::SmartBanner;
  bool autoShowBanner = false;
  bool showBannerOnBottom = false;
  bool useInterstitialAd = false;
  std::string interID;
  float inter_interval = 0;
  bool useRewardVideoAd = false;
  std::string rewardVideoID;
  float rv_interval = 0;
  bool useRewardInterAd = false;
  std::string rewardInterID;
  std::string sortingLayerRewardInterPopup;
  int orderInLayerRewardInterPopup = 0;

 private:
  // `format` matters only for test ids; otherwise `configured` is returned as it stands.
  std::string UnitId(Sdk::AdFormat format, bool isOn, const std::string& configured) const;
};

}  // namespace ORU::Ads
