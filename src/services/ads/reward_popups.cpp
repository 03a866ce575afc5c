/*
 * Runs the countdown that precedes a rewarded advert. OpenDialog shows the fitting picture, then
 * stores the callback and starts the timer. The end of the countdown and the run button both lead
 * to timer.OnDone, which closes the popup and calls the callback. SetUpOn has to come first, as it
 * connects the buttons and the timer; Instance sees to that through Setup.
 */
#include "services/ads/reward_popups.h"

#include "engine/data/codecs.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_manager.h"
#include "services/dialog.h"
#include "toolkit/common/master.h"

namespace ORU::Ads {
namespace {

constexpr int kCountdownSeconds = 5;

}  // namespace

void RewardCountdown::Describe(Fields& fields) {
  fields.Required("_blockArea", _blockArea);
  fields.Required("_dialog", _dialog);
  fields.Required("_closeBtn", _closeBtn);
  fields.Required("_runAdsBtn", _runAdsBtn);
  fields.Required("_runAdsText", _runAdsText);
  fields.Required("_bannerTrans", _bannerTrans);
}

void RewardCountdown::SetUpOn(const std::string& sortingLayer, int orderInLayer) {
  // Keeps a new popup hidden until OpenWith shows it.
  Close();
  Common::Master::AttachCanvas(object(), sortingLayer, orderInLayer);
  _closeBtn->onClick.Set(this, &RewardCountdown::Callback_OnClickCloseBtn);
  _runAdsBtn->onClick.Set(this, &RewardCountdown::Callback_OnClickRunAdsBtn);
  timer.OnTimeChange = std::bind_front(&RewardCountdown::Event_OnTimeChange, this);
  timer.OnDone = [this] {
    Close();
    // The member is emptied before the call, so a callback that starts another countdown does not
    // have its new callback wiped afterwards.
    CallIfSet(std::exchange(_onShowAds, nullptr));
  };
}

void RewardCountdown::OpenWith(const BannerTest& isWanted) {
  _blockArea->Show();
  _bannerTrans->Show();
  // Sets every child, so the picture of an earlier opening goes off; without a match none is
  // shown.
  for (const auto& banner : _bannerTrans->Children()) banner->SetActive(isWanted(*banner));
  Dialog::PopUp(*_dialog);
}

void RewardCountdown::CountDownTo(Callback onShowAds) {
  _onShowAds = std::move(onShowAds);
  // Unscaled time lets the countdown run on while the game's time scale is 0.
  timer.Start(kCountdownSeconds, /*isUsingUnScaleTime=*/true);
}

void RewardCountdown::Close() {
  _blockArea->Hide();
  _dialog->Hide();
  _bannerTrans->Hide();
}

void RewardCountdown::Callback_OnClickCloseBtn() {
  Close();
  // Does not ask for OnDone, so the stored callback is not run and stays until the next
  // CountDownTo replaces it.
  timer.Stop();
}

void RewardCountdown::Callback_OnClickRunAdsBtn() { timer.Stop(/*callDone=*/true); }

void RewardCountdown::Event_OnTimeChange(int time) {
  _runAdsText->SetText("Video starting in " + std::to_string(time) + "...");
}

RewardInterstitialPopup& RewardInterstitialPopup::Instance() {
  if (!_instance) {
    _instance = Dialog::Create<RewardInterstitialPopup>(kTemplateName);
    _instance->Setup();
  }
  return *_instance;
}

void RewardInterstitialPopup::Setup() {
  // Going through AdsManager::Instance creates the manager if nothing has used it yet.
  const AdmobConfig& config = AdsManager::Instance().AdmobControl().Config();
  SetUpOn(config.SortingLayerRewardInterPopup(), config.OrderInLayerRewardInterPopup());
}

void RewardInterstitialPopup::OpenDialog(Callback onShowAds, const std::string& bannerName) {
  Open(bannerName);
  CountDownTo(std::move(onShowAds));
}

void RewardInterstitialPopup::Open(const std::string& bannerName) {
  OpenWith([&](const SceneObject& banner) { return banner.Name() == bannerName; });
}

RewardedAdsDialog& RewardedAdsDialog::Instance() {
  if (!_instance) {
    _instance = Dialog::Create<RewardedAdsDialog>(kTemplateName);
    _instance->Setup();
  }
  return *_instance;
}

void RewardedAdsDialog::Describe(Fields& fields) {
  RewardCountdown::Describe(fields);
  fields.Required("sortingLayer", sortingLayer);
  fields.Required("orderInLayer", orderInLayer);
}

void RewardedAdsDialog::OpenDialog(Callback onShowAds, int bannerOption) {
  Open(bannerOption);
  CountDownTo(std::move(onShowAds));
}

void RewardedAdsDialog::Open(int bannerOption) {
  OpenWith([&](const SceneObject& banner) { return banner.SiblingIndex() == bannerOption; });
}

}  // namespace ORU::Ads
