#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ad_network.h"
#include "services/ads/admob_config.h"
#include "services/ads/const_value.h"
#include "services/ads/safe_call_back.h"

namespace ORU::Ads {

// The adapter to the outside ad network: loads, retries and shows its four formats. The network's
// events are handed to the main loop whole, so nothing here needs a lock.
class AdsAdmob : public SafeCallBack {
 public:
  void Setup();
  // Without a settings asset, one that blocks the network.
  AdmobConfig& Config() const { return *config; }

  float BannerHeight() const;
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  // Each starts a load when it finds nothing.
  bool HasInter();
  bool HasRewardVideo();
  bool HasRewardInter();

  // Whether an advert was shown; if not, a callback has already run.
  bool ShowInterstitial(const std::string& showPos, std::function<void(bool)> onShowAdFinished);
  bool ShowRewardVideo(const std::string& showPos, Callback onSuccess, Callback onClosed);
  // `onFailed` also runs when a watched advert is dismissed.
  void ShowRewardInter(const std::string& showPos, Callback onSuccess, Callback onFailed);
  void DestroyInter() { inter.reset(); }

  void HandleAdPaidEventBanner(const Sdk::AdValue& args) const;
  void HandleAdPaidEventInter(const Sdk::AdValue& args) const;
  void HandleAdPaidEventReward(const Sdk::AdValue& args) const;
  void HandleAdPaidEventInterReward(const Sdk::AdValue& args) const;

  Event<> OnRewardAdLoaded;

 private:
  // How the loading of one format stands.
  struct Loading {
    void Succeed() const {
      isRequesting = false;
      retry = 0;
    }

    const char* title;
    const char* announcement;
    void (AdsAdmob::*load)();
    bool& isRequesting;
    int& retry;
  };

  void CheckUnitIds() const;
  void OnInitialized(const std::vector<Sdk::AdapterStatus>& adapters);
  void Log(const char* title, const std::string& message) const;
  static Sdk::AdRequest CreateAdRequest() { return {}; }
  static void HandleAdPaidEvent(const Sdk::AdValue& args, const std::string& unitID);

  void Request(Loading& loading, bool isFormatOn);
  void RequestBanner() { Request(_bannerLoading, config->UseBannerAd()); }
  void RequestInterstitial() { Request(_interLoading, config->UseInterstitialAd()); }
  void RequestRewardVideo() { Request(_rewardVideoLoading, config->UseRewardVideoAd()); }
  void RequestRewardInter();
  // After a failed load of a full-screen format.
  void RetryIfAllowed(Loading& loading, void (AdsAdmob::*request)());
  static std::unique_ptr<Sdk::Ad> LoadFullScreenAd(Sdk::AdFormat format, std::string unitId,
                                                   Sdk::AdEvents events);

  void DoRequestBanner();
  Sdk::AdSize GetBannersize() const;
  void DoRequestInterstitial();
  void DoRequestReward();
  void DoRequestRewardInter();
  void EndRewardInter(const char* message);

  std::shared_ptr<AdmobConfig> config;

  std::unique_ptr<Sdk::BannerView> bannerView;
  std::unique_ptr<Sdk::Ad> inter;
  std::unique_ptr<Sdk::Ad> rewardVideo;
  std::unique_ptr<Sdk::Ad> rewardInter;

  bool isRequestingBanner = false;
  int retryBanner = 0;
  bool isRequestingInter = false;
  int retryInters = 0;
  bool isRequestingRewardVideo = false;
  int retryRewardItem = 0;
  bool isRequestingRewardInter = false;
  int retryRewardInter = 0;
  Loading _bannerLoading{ConstValue::Banner, "Will Request", &AdsAdmob::DoRequestBanner,
                         isRequestingBanner, retryBanner};
  Loading _interLoading{ConstValue::Interstitial, "Will Request", &AdsAdmob::DoRequestInterstitial,
                        isRequestingInter, retryInters};
  Loading _rewardVideoLoading{ConstValue::RewardVideo, "Request", &AdsAdmob::DoRequestReward,
                              isRequestingRewardVideo, retryRewardItem};
  Loading _rewardInterLoading{ConstValue::RewardInter, "Request", &AdsAdmob::DoRequestRewardInter,
                              isRequestingRewardInter, retryRewardInter};

  Callback onInterSuccess;
  Callback onRewardSuccess;
  Callback onRewardClose;
  Callback onRewardInterSuccess;
  Callback onRewardInterFailed;

  bool waitToShowBanner = false;
  bool isBannerShowing = false;
  bool isRewardInterReady = false;
};

}  // namespace ORU::Ads
