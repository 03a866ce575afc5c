/*
 * Binds the ad settings to their names in the asset and works out which identifiers to use. Each
 * format's getter hands its own switch and configured id to UnitId, which makes the choice. Test
 * identifiers come from the AdNetwork service, so with `useTestID` that must be provided before a
 * getter is called.
 */
#include "services/ads/admob_config.h"

#include "engine/core/services.h"
#include "engine/data/codecs.h"
#include "toolkit/common/master.h"

namespace ORU::Ads {
namespace {

using Sdk::AdFormat;

// Whatever is not Android counts as iOS.
Sdk::AdPlatform Platform() {
  return Common::Master::IsAndroid() ? Sdk::AdPlatform::Android : Sdk::AdPlatform::Ios;
}

}  // namespace

// The names follow the order of the enumerators, so a new size needs its name at the same
// position. The unnamed argument only selects the overload.
std::vector<std::string_view> EnumNames(BannerSizeOp) {
  return {"SmartBanner", "Banner_320x50", "MediumRectangle_300x250", "IABBanner_468x60",
          "Leaderboard_728x90"};
}

void AdmobConfig::Describe(Fields& fields) {
  fields.Optional("enableLog", enableLog);
  fields.Optional("useTestID", useTestID);
  fields.Optional("isBlockAds", isBlockAds);
  fields.Optional("requestOnLoadFailed", requestOnLoadFailed);
  fields.Optional("appID", appID);
  fields.Optional("useBannerAd", useBannerAd);
  fields.Optional("bannerID", bannerID);
  fields.Optional("bannerSize", bannerSize);
  fields.Optional("autoShowBanner", autoShowBanner);
  fields.Optional("showBannerOnBottom", showBannerOnBottom);
  fields.Optional("useInterstitialAd", useInterstitialAd);
  fields.Optional("interID", interID);
  fields.Optional("inter_interval", inter_interval);
  fields.Optional("useRewardVideoAd", useRewardVideoAd);
  fields.Optional("rewardVideoID", rewardVideoID);
  fields.Optional("rv_interval", rv_interval);
  fields.Optional("useRewardInterAd", useRewardInterAd);
  fields.Optional("rewardInterID", rewardInterID);
  fields.Optional("sortingLayerRewardInterPopup", sortingLayerRewardInterPopup);
  fields.Optional("orderInLayerRewardInterPopup", orderInLayerRewardInterPopup);
}

// Unlike the unit ids, this one hangs on no format's switch.
std::string AdmobConfig::AppId() const {
  return useTestID ? Services::Get<Sdk::AdNetwork>().TestAppId(Platform()) : appID;
}

std::string AdmobConfig::BannerID() const {
  return UnitId(AdFormat::Banner, useBannerAd, bannerID);
}

std::string AdmobConfig::InterID() const {
  return UnitId(AdFormat::Interstitial, useInterstitialAd, interID);
}

std::string AdmobConfig::RewardVideoID() const {
  return UnitId(AdFormat::Rewarded, useRewardVideoAd, rewardVideoID);
}

std::string AdmobConfig::RewardInterID() const {
  return UnitId(AdFormat::RewardedInterstitial, useRewardInterAd, rewardInterID);
}

// The switch outranks `useTestID`: a format that is off gets an empty id even in test mode. With
// the local network on Android, a rewarded format that is on gets "test-android/rewarded" in test
// mode and `rewardVideoID` otherwise. That configured id may itself be empty, so an empty result
// does not prove that the format is off.
std::string AdmobConfig::UnitId(AdFormat format, bool isOn, const std::string& configured) const {
  if (!isOn) return "";
  if (!useTestID) return configured;
  return Services::Get<Sdk::AdNetwork>().TestUnitId(format, Platform());
}

}  // namespace ORU::Ads
