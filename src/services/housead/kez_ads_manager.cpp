#include "services/housead/kez_ads_manager.h"

#include "engine/io/json_record.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_message_manager.h"
#include "services/dialog.h"
#include "services/housead/default_advert.h"
#include "services/housead/interstitials_ads_format.h"
#include "services/housead/kez_ads_networking.h"
#include "services/housead/video_reward_ads_format.h"
#include "toolkit/common/master.h"
#include "toolkit/common/random_master.h"

namespace ORU::Ads {
namespace {

// All adverts are downloaded at once and their pictures stay in memory.
constexpr std::size_t kMostAdverts = 20;

std::string Oriented(const std::string& templateStem) {
  return templateStem + (Common::Master::IsPortrait() ? " portrait" : " landscape");
}

}  // namespace

KezAdsConfig* KezAdsManager::Config() {
  return Common::LoadSource::LoadObject<KezAdsConfig>(KezAdsConfig::kAssetName).get();
}

bool KezAdsManager::IsSwitchedOn() {
  return Config() && !Config()->IsBlockAds() && !Config()->Server().empty();
}

void KezAdsManager::Log(const std::string& message, const char* title) {
  AdsManager::Log(title, KezAdsNetworking::ForLog(message), Config()->EnableLog());
}

void KezAdsManager::Setup() {
  if (!Config()) return Engine::Log::Warning("Not found: Kez Ads config");
  if (Config()->IsBlockAds()) return;
  // A game may ship without a house server: no fault, so it is said once and not as an error.
  if (Config()->Server().empty()) {
    return Engine::Log::Info("The house ad network is off: no server is configured");
  }
  Log(KezAdsNetworking::IsSendTracking() ? "Send data to KEZ server"
                                         : "Not send data to KEZ server");
  LoadDefaultAssets();
  Log("Getting token ...");
  FirebaseLib::FCM::FirebaseMessageManager::Instance().CheckAndGetToken(
      WhileAlive(this, [this](const std::string& token) {
        Log("Get token success: " + token);
        RequestInforAndDownloadAdsAssets();
      }));
}

void KezAdsManager::LoadDefaultAssets() {
  defaultAssets = DefaultAdvert::Load(Config()->EnableLog());
}

void KezAdsManager::OverrideDefaultAssets(const AdAsset& adAsset) {
  Log("Override default assets");
  StartRoutine(DefaultAdvert::Store(&adAsset));
}

void KezAdsManager::RequestInforAndDownloadAdsAssets() {
  if (IsInforAdsAble()) return RequestAdsAssets();
  RequestAdsInfor([this] { RequestAdsAssets(); });
}

void KezAdsManager::RequestAdsInfor(Callback onComplete) {
  if (isRequestingInfor || IsInforAdsAble()) return;
  Log("Updating user data ...");
  isRequestingInfor = true;

  const auto onList = [this, onComplete = std::move(onComplete)](bool ok, const std::string& text) {
    isRequestingInfor = false;
    if (!ok || !ReadAdsInfor(text)) return Log("Requesting ads infor fail: " + text);
    Log("Requested ads infor");
    CallIfSet(onComplete);
  };
  KezAdsNetworking::Init(*this, Config()->EnableLog(),
                         [this, onList](bool ok, const std::string& text) {
                           if (ok) {
                             Log("Updated user data => Requesting ads infor");
                             KezAdsNetworking::PostData(ConstValue::AdGet, onList);
                           } else {
                             Log("Updating user data fail: " + text);
                             isRequestingInfor = false;
                           }
                         });
}

bool KezAdsManager::ReadAdsInfor(const std::string& reply) {
  try {
    adsStats = FromJson<AdGetData>(reply);
  } catch (const JsonError& error) {
    AdsManager::LogError(ConstValue::KezAds,
                         std::string("The advert list cannot be read: ") + error.what());
  }
  return IsInforAdsAble();
}

void KezAdsManager::RequestAdsAssets() {
  if (isRequestingAdsAssets || isAdsAssetsAble) return;
  Log("Requesting ads assets ...");
  isRequestingAdsAssets = true;
  for (const AdGetData::AdsInfor& infor : adsStats->Data()) {
    if (listAdAssets.size() == kMostAdverts) {
      return AdsManager::LogError(ConstValue::KezAds, "The advert list is too long and was cut");
    }
    const int order = static_cast<int>(listAdAssets.size());
    AdAsset& advert = *listAdAssets.emplace_back(std::make_unique<AdAsset>(
        infor, ConstValue::GetVideoClipShortPath(order), *this, Config()->EnableLog()));
    advert.OnAble = [this, &advert, order] {
      Log("Request ads assets success: " + std::to_string(order));
      if (!std::exchange(isAdsAssetsAble, true)) OverrideDefaultAssets(advert);
    };
    advert.RequestDownload();
  }
}

const AdAsset* KezAdsManager::GetAdAsset() {
  std::vector<const AdAsset*> complete;
  for (const auto& advert : listAdAssets) {
    if (advert->Able()) complete.push_back(advert.get());
  }
  return complete.empty() ? GetDefaultAssetIfHas() : Common::RandomMaster::RandomInList(complete);
}

const AdAsset* KezAdsManager::GetDefaultAssetIfHas() {
  if (defaultAssets) RequestInforAndDownloadAdsAssets();
  return defaultAssets.get();
}

bool KezAdsManager::ShowInterstitial(const std::string& showPos,
                                     std::function<void(bool)> onShowAdFinished) {
  if (!IsSwitchedOn()) {
    CallIfSet(onShowAdFinished, false);
    return false;
  }
  const AdAsset* advert = GetAdAsset();
  if (!advert) {
    Log("Show failed: ad not ready. Invoke callback.", ConstValue::Interstitial);
    CallIfSet(onShowAdFinished, false);
    RequestInforAndDownloadAdsAssets();
    return false;
  }
  Log("Show start..", ConstValue::Interstitial);
  AdsManager::Instance().HideBanner();
  InterAds().Show(showPos, *advert, [onShowAdFinished = std::move(onShowAdFinished)] {
    CallIfSet(onShowAdFinished, true);
    if (AdsManager::Instance().IsShowingBanner()) AdsManager::Instance().ShowBanner();
  });
  return true;
}

bool KezAdsManager::ShowRewardVideo(const std::string& showPos, Callback onSuccess,
                                    Callback onClosed) {
  if (!IsSwitchedOn()) {
    // Switching the network off in its settings, by blocking it or leaving its server out, grants
    // the reward; missing settings do not.
    CallIfSet(Config() ? onSuccess : onClosed);
    return false;
  }
  const AdAsset* advert = GetAdAsset();
  if (!advert) {
    Log("Show failed: ad not ready. Invoke onClosed callback.", ConstValue::RewardVideo);
    CallIfSet(onClosed);
    RequestInforAndDownloadAdsAssets();
    return false;
  }
  Log("Show start...", ConstValue::RewardVideo);
  VideoRewardAds().Show(
      showPos, *advert,
      [onSuccess = std::move(onSuccess), onClosed = std::move(onClosed)](bool isSuccess) {
        if (isSuccess) CallIfSet(onSuccess);
        CallIfSet(onClosed);
      });
  return true;
}

Format::InterstitialsAdsFormat& KezAdsManager::InterAds() {
  if (!interAds) {
    interAds =
        Dialog::Create<Format::InterstitialsAdsFormat>(Oriented("Interstitials ads"), object());
  }
  return *interAds;
}

Format::VideoRewardAdsFormat& KezAdsManager::VideoRewardAds() {
  if (!videoRewardAds) {
    videoRewardAds =
        Dialog::Create<Format::VideoRewardAdsFormat>(Oriented("Video reward ads"), object());
  }
  return *videoRewardAds;
}

}  // namespace ORU::Ads
