/*
 * Holds the settings of the remote document, together with the defaults they have until a document
 * sets them. VisitFields is the one list that pairs document keys with members, and Describe uses
 * it to declare them to the codecs. Other code reads the values through the const accessors.
 */
#pragma once

#include <string>

#include "engine/prelude.h"

namespace ORU::Remote {

// The remote configuration document. The game acts only on `isBlockRequest`, which suppresses its
// interstitials.
class RemoteStats {
 public:
  void Describe(Fields& fields);
  // Calls the visitor once per member with its key and a mutable reference, so a visitor can read
  // or write the values. A new member has to be added here as well, or Describe will not declare
  // it. The keys are the names used in the document, so changing their spelling breaks existing
  // documents; note that the case differs between "inter_ID_iOS" and "reward_ID_ios".
  void VisitFields(auto&& visit) {
    visit("packageName", packageName);
    visit("customStats", customStats);
    visit("enableLog", enableLog);
    visit("useTestID", useTestID);
    visit("requestOnLoadFailed", requestOnLoadFailed);
    visit("appID_android", appID_android);
    visit("appID_iOS", appID_iOS);
    visit("useBannerAd", useBannerAd);
    visit("bannerID_android", bannerID_android);
    visit("bannerID_iOS", bannerID_iOS);
    visit("bannerSize", bannerSize);
    visit("autoShowBanner", autoShowBanner);
    visit("showBannerOnBottom", showBannerOnBottom);
    visit("useInterstitialAd", useInterstitialAd);
    visit("inter_ID_android", inter_ID_android);
    visit("inter_ID_iOS", inter_ID_iOS);
    visit("useRewardVideoAd", useRewardVideoAd);
    visit("reward_ID_android", reward_ID_android);
    visit("reward_ID_ios", reward_ID_ios);
    visit("useRewardInterAd", useRewardInterAd);
    visit("rewardInter_ID_android", rewardInter_ID_android);
    visit("rewardInter_ID_ios", rewardInter_ID_ios);
    visit("isBlockRequest", isBlockRequest);
  }

  // The string accessors return references into this object, which are valid only as long as it
  // lives and change when it is assigned anew.
  const std::string& PackageName() const { return packageName; }
  const std::string& CustomStats() const { return customStats; }
  bool EnableLog() const { return enableLog; }
  bool UseTestID() const { return useTestID; }
  bool RequestOnLoadFailed() const { return requestOnLoadFailed; }
  const std::string& AppID_android() const { return appID_android; }
  const std::string& AppID_iOS() const { return appID_iOS; }
  bool UseBannerAd() const { return useBannerAd; }
  const std::string& BannerID_android() const { return bannerID_android; }
  const std::string& BannerID_iOS() const { return bannerID_iOS; }
  int BannerSize() const { return bannerSize; }
  bool AutoShowBanner() const { return autoShowBanner; }
  bool ShowBannerOnBottom() const { return showBannerOnBottom; }
  bool UseInterstitialAd() const { return useInterstitialAd; }
  const std::string& Inter_ID_android() const { return inter_ID_android; }
  const std::string& Inter_ID_iOS() const { return inter_ID_iOS; }
  bool UseRewardVideoAd() const { return useRewardVideoAd; }
  const std::string& Reward_ID_android() const { return reward_ID_android; }
  const std::string& Reward_ID_ios() const { return reward_ID_ios; }
  bool UseRewardInterAd() const { return useRewardInterAd; }
  const std::string& RewardInter_ID_android() const { return rewardInter_ID_android; }
  const std::string& RewardInter_ID_ios() const { return rewardInter_ID_ios; }
  bool IsBlockRequest() const { return isBlockRequest; }

 private:
  std::string packageName;
  std::string customStats;
  bool enableLog = false;
  bool useTestID = false;
  // On by default, unlike the other two general switches above.
  bool requestOnLoadFailed = true;
  std::string appID_android;
  std::string appID_iOS;
  bool useBannerAd = true;
  std::string bannerID_android;
  std::string bannerID_iOS;
  int bannerSize = 0;
  bool autoShowBanner = true;
  bool showBannerOnBottom = true;
  bool useInterstitialAd = true;
  std::string inter_ID_android;
  std::string inter_ID_iOS;
  bool useRewardVideoAd = true;
  std::string reward_ID_android;
  std::string reward_ID_ios;
  // The one ad kind that is off until a document turns it on; banner, interstitial and reward
  // video start switched on.
  bool useRewardInterAd = false;
  std::string rewardInter_ID_android;
  std::string rewardInter_ID_ios;
  // False by default, so without a document nothing is blocked.
  bool isBlockRequest = false;
};

}  // namespace ORU::Remote
