/*
 * Loads and shows the interstitial, the rewarded video and the rewarded interstitial, which follow
 * one path. A Has method reports a ready advert or starts a request, and a DoRequest method wires
 * the events and stores the new ad. A Show method keeps the caller's callbacks in members and
 * shows the ad; the events later queue those callbacks, and the end of the advert requests the
 * next one. A new show replaces the callbacks of the one before.
 */
#include "engine/core/services.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/ga_manager.h"
#include "services/housead/kez_ads_networking.h"

namespace ORU::Ads {

using ConstValue::Interstitial;
using ConstValue::RewardInter;
using ConstValue::RewardVideo;
using FirebaseLib::FA::GAManager;

std::unique_ptr<Sdk::Ad> AdsAdmob::LoadFullScreenAd(Sdk::AdFormat format, std::string unitId,
                                                    Sdk::AdEvents events) {
  auto ad = Services::Get<Sdk::AdNetwork>().CreateFullScreenAd(format, std::move(unitId),
                                                               std::move(events));
  // Loading starts before the caller has stored the ad in its member. The handlers only queue
  // their steps, so an onLoaded step can still read that member, as the one for the rewarded
  // interstitial does.
  ad->Load(CreateAdRequest());
  return ad;
}

void AdsAdmob::RetryIfAllowed(Loading& loading, void (AdsAdmob::*request)()) {
  // Cleared even when no retry is allowed, so that the format does not stay marked as loading. The
  // count grows only if another attempt follows.
  loading.isRequesting = false;
  if (!config->RequestOnLoadFailed()) return;
  ++loading.retry;
  (this->*request)();
}

bool AdsAdmob::HasInter() {
  if (config->IsBlockAds()) return false;
  if (inter && inter->IsLoaded()) return true;
  RequestInterstitial();
  return false;
}

void AdsAdmob::DoRequestInterstitial() {
  Sdk::AdEvents events;
  events.onLoaded = OnMainLoop([this] {
    Log(Interstitial, "OnAdLoaded.");
    _interLoading.Succeed();
  });
  events.onFailedToLoad = OnMainLoop([this](const std::string& error) {
    AdsManager::LogError(Interstitial, "OnAdFailedToLoad: " + error + ".");
    RetryIfAllowed(_interLoading, &AdsAdmob::RequestInterstitial);
  });
  events.onOpening = OnMainLoop([this] { Log(Interstitial, "OnAdOpened..."); });
  events.onClosed = OnMainLoop([this] {
    Time::SetScale(1);
    Log(Interstitial, "OnAdClosed.");
    // The callback is queued, not called, so it runs after the next advert has been requested
    // below.
    SafeCallback(onInterSuccess);
    RequestInterstitial();
  });
  events.onPaid = OnMainLoop(std::bind_front(&AdsAdmob::HandleAdPaidEventInter, this));
  inter = LoadFullScreenAd(Sdk::AdFormat::Interstitial, config->InterID(), std::move(events));
}

bool AdsAdmob::ShowInterstitial(const std::string& showPos,
                                std::function<void(bool)> onShowAdFinished) {
  if (!HasInter()) {
    if (!config->IsBlockAds()) Log(Interstitial, "Show failed: ad not ready. Invoke callback.");
    CallIfSet(onShowAdFinished, false);
    return false;
  }
  // Stored before Show, because onClosed passes on whatever the member holds by then. The wrapper
  // supplies the true and copes with an empty onShowAdFinished.
  onInterSuccess = [finished = std::move(onShowAdFinished)] { CallIfSet(finished, true); };
  Log(Interstitial, "Show start..");
  inter->Show();
  GAManager::Instance().TrackShowInterAds(showPos, ConstValue::AdmobAds);
  KezAdsNetworking::PostData(ConstValue::AdCount);
  return true;
}

bool AdsAdmob::HasRewardVideo() {
  if (config->IsBlockAds()) return false;
  if (rewardVideo && rewardVideo->IsLoaded()) return true;
  RequestRewardVideo();
  return false;
}

void AdsAdmob::DoRequestReward() {
  // Shared by closing and failing to show, so that onClosed runs either way and the next video is
  // requested. Both handlers hold a copy, as they outlive this function.
  const auto end = [this] {
    SafeCallback(onRewardClose);
    RequestRewardVideo();
  };
  Sdk::AdEvents events;
  events.onLoaded = OnMainLoop([this] {
    Log(RewardVideo, "OnAdLoaded.");
    _rewardVideoLoading.Succeed();
    // Queued as an action of its own, so the listeners run after this step has ended.
    SafeCallback([this] { OnRewardAdLoaded.Raise(); });
  });
  events.onFailedToLoad = OnMainLoop([this](const std::string& error) {
    Engine::Log::Error("RewardedVideoOnAdFailedToLoad: " + error);
    RetryIfAllowed(_rewardVideoLoading, &AdsAdmob::RequestRewardVideo);
  });
  events.onOpening = OnMainLoop([this] { Log(RewardVideo, "OnAdOpening..."); });
  events.onFailedToShow = OnMainLoop([end](const std::string& error) {
    AdsManager::LogError(RewardVideo, "OnAdFailedToShow: " + error + ".");
    end();
  });
  events.onClosed = OnMainLoop([this, end] {
    Log(RewardVideo, "OnAdClosed.");
    end();
  });
  events.onRewardEarned = OnMainLoop([this] {
    Log(RewardVideo, "OnEarnedReward successfully.");
    SafeCallback(onRewardSuccess);
  });
  events.onPaid = OnMainLoop(std::bind_front(&AdsAdmob::HandleAdPaidEventReward, this));
  rewardVideo =
      LoadFullScreenAd(Sdk::AdFormat::Rewarded, config->RewardVideoID(), std::move(events));
}

bool AdsAdmob::ShowRewardVideo(const std::string& showPos, Callback onSuccess, Callback onClosed) {
  // Has to come before HasRewardVideo, which is also false under a block: here the reward is
  // granted without an advert, whereas a missing video leads to onClosed.
  if (config->IsBlockAds()) {
    CallIfSet(onSuccess);
    return false;
  }
  if (!HasRewardVideo()) {
    Log(RewardVideo, "Show failed: ad not ready. Invoke onClosed callback.");
    CallIfSet(onClosed);
    return false;
  }
  onRewardSuccess = std::move(onSuccess);
  onRewardClose = std::move(onClosed);
  Log(RewardVideo, "Show start...");
  rewardVideo->Show();
  GAManager::Instance().TrackShowRewardVideoAds(showPos, ConstValue::AdmobAds);
  KezAdsNetworking::PostData(ConstValue::AdCount);
  return true;
}

bool AdsAdmob::HasRewardInter() {
  if (config->IsBlockAds()) return false;
  if (rewardInter && isRewardInterReady) return true;
  RequestRewardInter();
  return false;
}

void AdsAdmob::RequestRewardInter() {
  // HasRewardInter goes by this flag and not by IsLoaded, so it must drop before a new load;
  // onLoaded sets it again.
  isRewardInterReady = false;
  Request(_rewardInterLoading, config->UseRewardInterAd());
}

void AdsAdmob::DoRequestRewardInter() {
  Sdk::AdEvents events;
  events.onLoaded = OnMainLoop([this] {
    isRewardInterReady = true;
    _rewardInterLoading.Succeed();
    Engine::Log::Info("rewardInter " + rewardInter->ToString());
  });
  events.onFailedToLoad = OnMainLoop([this](const std::string&) {
    RetryIfAllowed(_rewardInterLoading, &AdsAdmob::RequestRewardInter);
  });
  events.onFailedToShow = OnMainLoop([this](const std::string&) {
    EndRewardInter("Rewarded interstitial ad has failed to present.");
  });
  events.onOpening =
      OnMainLoop([] { Engine::Log::Info("Rewarded interstitial ad has presented."); });
  events.onClosed = OnMainLoop(
      [this] { EndRewardInter("Rewarded interstitial ad has dismissed presentation."); });
  events.onRewardEarned = OnMainLoop([this] { SafeCallback(onRewardInterSuccess); });
  events.onPaid = OnMainLoop(std::bind_front(&AdsAdmob::HandleAdPaidEventInterReward, this));
  rewardInter = LoadFullScreenAd(Sdk::AdFormat::RewardedInterstitial, config->RewardInterID(),
                                 std::move(events));
}

void AdsAdmob::EndRewardInter(const char* message) {
  Engine::Log::Info(message);
  SafeCallback(onRewardInterFailed);
  // The flag has to be read before RequestRewardInter clears it. If a second end event arrives
  // while the next advert is still loading, the flag is false and that advert is left alone.
  if (isRewardInterReady) rewardInter.reset();
  RequestRewardInter();
}

void AdsAdmob::ShowRewardInter(const std::string& showPos, Callback onSuccess, Callback onFailed) {
  // As with the rewarded video, a block grants the reward at once and is tested before
  // HasRewardInter.
  if (config->IsBlockAds()) return CallIfSet(onSuccess);
  if (!HasRewardInter()) {
    Log(RewardInter, "Show failed: user lose ad. Invoke onFailed callback.");
    return CallIfSet(onFailed);
  }
  onRewardInterSuccess = std::move(onSuccess);
  onRewardInterFailed = std::move(onFailed);
  Log(RewardInter, "Show start...");
  rewardInter->Show();
  GAManager::Instance().TrackShowRewardInterAds(showPos);
}

}  // namespace ORU::Ads
