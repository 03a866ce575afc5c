/*
 * Decides whether an advert may be shown now and which of the two networks supplies it.
 * Interstitials and rewarded videos go to the house network in its turn or when the ad network has
 * nothing, and CountShow records the show. The rewarded interstitial comes from the ad network
 * alone, behind a countdown popup. Stored counters drive the turns, while nextTimeInter holds
 * interstitials back after an advert.
 */
#include "services/ads/ads_manager.h"

#include "services/ads/ads_admob.h"
#include "services/ads/counters.h"
#include "services/ads/reward_popups.h"
#include "services/housead/kez_ads_manager.h"

namespace ORU::Ads {
namespace {

// The house network may have every third advert.
constexpr int kHousePeriod = 3;

}  // namespace

AdsManager& AdsManager::Instance() {
  if (!_instance) {
    _instance = SceneObject::Create("AdsManager")->AddComponent<AdsManager>();
    // The instance is set before Setup runs, so a call to Instance from within Setup finds this
    // manager and does not create another.
    _instance->Setup();
  }
  return *_instance;
}

void AdsManager::Setup() {
  object().KeepAcrossScenes();
  admobControl = object().AddComponent<AdsAdmob>();
  admobControl->Setup();
  kezAdsControl = object().AddComponent<KezAdsManager>();
  kezAdsControl->Setup();
  inter_interval = admobControl->Config().Inter_Interval();
  rv_interval = admobControl->Config().Rv_interval();
  admobControl->OnRewardAdLoaded.Add(this, [this] { OnRewardAvailable.Raise(); });
}

void AdsManager::Log(std::string_view title, std::string_view msg, bool enableLog) {
  if (enableLog) Engine::Log::Info("<color=green>Ads log [{}]:</color> {}", title, msg);
}

void AdsManager::LogError(std::string_view title, std::string_view msg) {
  Engine::Log::Error("<color=red>Ads log [{}]:</color> {}", title, msg);
}

AdsAdmob& AdsManager::AdmobControl() const { return *admobControl; }

KezAdsManager& AdsManager::KezAdsControl() const { return *kezAdsControl; }

bool AdsManager::HasInters() const {
  // During a pause this returns before either network is asked, so asking starts no load. After a
  // show at 100 with an interval of 30, time 130 is still refused.
  if (Time::Now() <= nextTimeInter) return false;
  return admobControl->HasInter() || kezAdsControl->HasAds();
}

bool AdsManager::HasRewardVideo() const {
  return admobControl->HasRewardVideo() || kezAdsControl->HasAds();
}

bool AdsManager::HasRewardInter() const { return admobControl->HasRewardInter(); }

void AdsManager::ShowBanner() {
  admobControl->ShowBanner();
  // Records the request, not the screen: it is true even while the banner is loading or adverts
  // are blocked.
  isShowingBanner = true;
}

void AdsManager::HideBanner() {
  admobControl->HideBanner();
  isShowingBanner = false;
}

void AdsManager::DestroyBanner() const { admobControl->DestroyBanner(); }

float AdsManager::GetBannerHeight() const { return admobControl->BannerHeight(); }

void AdsManager::ShowInterstitial(const std::string& showPos,
                                  std::function<void(bool)> onShowAdFinished) {
  if (!HasInters()) return CallIfSet(onShowAdFinished, false);
  if (!IsHouseNetworksTurn() && admobControl->HasInter()) {
    CountShow(/*isHouseAdvert=*/false, inter_interval);
    admobControl->ShowInterstitial(showPos, std::move(onShowAdFinished));
  } else if (kezAdsControl->ShowInterstitial(showPos, std::move(onShowAdFinished))) {
    CountShow(/*isHouseAdvert=*/true, inter_interval);
  }
}

void AdsManager::ShowRewardVideo(const std::string& showPos, Callback onSuccess,
                                 Callback onClosed) {
  if (!HasRewardVideo()) return CallIfSet(onClosed);
  if (!IsHouseNetworksTurn() && admobControl->HasRewardVideo()) {
    CountShow(/*isHouseAdvert=*/false, rv_interval);
    admobControl->ShowRewardVideo(showPos, std::move(onSuccess), std::move(onClosed));
  } else if (kezAdsControl->ShowRewardVideo(showPos, std::move(onSuccess), std::move(onClosed))) {
    CountShow(/*isHouseAdvert=*/true, rv_interval);
  }
}

void AdsManager::ShowRewardInter(const std::string& showPos, Callback onSuccess, Callback onClosed,
                                 const std::string& bannerName) {
  if (!HasRewardInter()) return CallIfSet(onClosed);
  // The pause begins when the popup opens and stays if the player closes it. This show does not go
  // through CountShow, so it does not move the house network's turn.
  AddNextTimeInter(inter_interval);
  RewardInterstitialPopup::Instance().OpenDialog(
      [this, showPos, onSuccess = std::move(onSuccess), onClosed = std::move(onClosed)] {
        admobControl->ShowRewardInter(showPos, onSuccess, onClosed);
      },
      bannerName);
}

// With a total of 0 or 1 the ad network comes first; at 2, 2 % 3 == 2 offers the third advert to
// the house network. A recorded click or a reached Ad_count rules its turn out, though it can
// still stand in when the ad network has nothing.
bool AdsManager::IsHouseNetworksTurn() const {
  return kezAdsControl->HasAdsFromServer() && Counters::Read(ConstValue::ClickKezAdCountKey) == 0 &&
         Counters::Read(ConstValue::ShowKezAdCountKey) < kezAdsControl->AdsStats()->Ad_count() &&
         Counters::Read(ConstValue::ShowAdCountKey) % kHousePeriod == kHousePeriod - 1;
}

void AdsManager::CountShow(bool isHouseAdvert, float pause) {
  Counters::Raise(ConstValue::ShowAdCountKey);
  if (isHouseAdvert) Counters::Raise(ConstValue::ShowKezAdCountKey);
  AddNextTimeInter(pause);
}

// Replaces a pause still running instead of adding to it: 30 set at 100 and again at 110 ends at
// 140.
void AdsManager::AddNextTimeInter(float time) { nextTimeInter = Time::Now() + time; }

void Bootstrap::Awake() {
  object().KeepAcrossScenes();
  AdsManager::Instance().Preload(object());
}

}  // namespace ORU::Ads
