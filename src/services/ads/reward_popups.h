#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"
#include "toolkit/common/timer.h"

namespace ORU::Ads {

// Counts down to a rewarded advert, with a picture of the reward, a button that starts the advert
// at once and one that calls it off. It goes with its scene.
class RewardCountdown : public Component {
 public:
  static constexpr const char* kTemplateName = "Reward inter popup";

  void Describe(Fields& fields) override;

 protected:
  using BannerTest = std::function<bool(const SceneObject& banner)>;

  void SetUpOn(const std::string& sortingLayer, int orderInLayer);
  void OpenWith(const BannerTest& isWanted);
  void CountDownTo(Callback onShowAds);

 private:
  void Close();
  void Callback_OnClickCloseBtn();
  void Callback_OnClickRunAdsBtn();
  void Event_OnTimeChange(int time);

  Callback _onShowAds;
  Ref<SceneObject> _blockArea;
  Ref<SceneObject> _dialog;
  Ref<Button> _closeBtn;
  Ref<Button> _runAdsBtn;
  Ref<Text> _runAdsText;
  Ref<SceneObject> _bannerTrans;
  Common::Timer timer{this};
};

// Picks its picture by name and takes its drawing order from the ad network's settings.
class RewardInterstitialPopup : public RewardCountdown {
 public:
  static RewardInterstitialPopup& Instance();
  void OpenDialog(Callback onShowAds, const std::string& bannerName);

 private:
  void Setup();
  void Open(const std::string& bannerName);

  static inline Ref<RewardInterstitialPopup> _instance;
};

// Picks its picture by index and has a drawing order of its own.
class RewardedAdsDialog : public RewardCountdown {
 public:
  static RewardedAdsDialog& Instance();
  void Describe(Fields& fields) override;
  void OpenDialog(Callback onShowAds, int bannerOption);

 private:
  void Setup() { SetUpOn(sortingLayer, orderInLayer); }
  void Open(int bannerOption);

  static inline Ref<RewardedAdsDialog> _instance;

  std::string sortingLayer;
  int orderInLayer = 0;
};

}  // namespace ORU::Ads
