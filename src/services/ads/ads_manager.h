#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace ORU::Ads {

class AdsAdmob;
class KezAdsManager;

// The game's one advert interface. It paces interstitials and chooses between the outside ad
// network and the house network. Callbacks may be empty; they outlive scenes, so wrap those that
// use a scene's objects in `WhileAlive`.
class AdsManager : public Component {
 public:
  // Creates the manager and its two back-ends on first use.
  static AdsManager& Instance();

  // The log of all advert code.
  static void Log(std::string_view title, std::string_view msg, bool enableLog);
  static void LogError(std::string_view title, std::string_view msg);

  void Preload() const {}
  void Preload(SceneObject& parent) const { object().SetParent(parent); }

  AdsAdmob& AdmobControl() const;
  KezAdsManager& KezAdsControl() const;

  // Each starts a load when the ad network has nothing. Only interstitials are paced.
  bool HasInters() const;
  bool HasRewardVideo() const;
  bool HasRewardInter() const;

  bool IsShowingBanner() const { return isShowingBanner; }
  void ShowBanner();
  void HideBanner();
  void DestroyBanner() const;
  float GetBannerHeight() const;

  // The callback gets true once an advert has closed, and false at once when none is shown.
  void ShowInterstitial(const std::string& showPos,
                        std::function<void(bool)> onShowAdFinished = {});
  void ShowRewardVideo(const std::string& showPos, Callback onSuccess, Callback onClosed);
  // Opens the countdown popup first, with the picture `bannerName`. Closing the popup runs neither
  // callback.
  void ShowRewardInter(const std::string& showPos, Callback onSuccess, Callback onClosed,
                       const std::string& bannerName);

  // Raised each time the ad network's rewarded video has loaded.
  Event<> OnRewardAvailable;

 private:
  void Setup();
  bool IsHouseNetworksTurn() const;
  void CountShow(bool isHouseAdvert, float pause);
  void AddNextTimeInter(float time);

  static inline Ref<AdsManager> _instance;

  float inter_interval = 0;
  float rv_interval = 0;
  double nextTimeInter = 0;
  Ref<AdsAdmob> admobControl;
  Ref<KezAdsManager> kezAdsControl;
  bool isShowingBanner = false;
};

// Creates the ad manager as its scene wakes, so that adverts load early.
class Bootstrap : public Component {
 protected:
  void Awake() override;
};

}  // namespace ORU::Ads
