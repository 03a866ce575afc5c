// Start-up, and what the four formats share.

#include "services/ads/ads_admob.h"

#include "engine/core/services.h"
#include "engine/data/codecs.h"
#include "services/ads/ads_manager.h"
#include "services/ads/retry.h"
#include "services/analytics/ga_manager.h"
#include "toolkit/common/load_source.h"
#include "toolkit/common/master.h"

namespace ORU::Ads {
namespace {

const char* Spell(bool flag) { return flag ? "True" : "False"; }

}  // namespace

// Loads the platform's settings and, unless ads are blocked, starts the network. Start-up ends
// later, in OnInitialized, so no advert has been requested when this returns.
void AdsAdmob::Setup() {
  const char* assetName =
      Common::Master::IsAndroid() ? AdmobConfig::AssetNameAndroid : AdmobConfig::AssetNameIOS;
  config = Common::LoadSource::LoadObject<AdmobConfig>(assetName);
  if (!config) {
    Engine::Log::Error("Create <color=yellow>{}</color> SO", assetName);
    // Other methods read `config` without a null check, so empty settings take the place of a
    // missing asset. Blocking ads on them makes Setup stop below and Request do nothing.
    config = std::make_shared<AdmobConfig>();
    config->SetIsBlockAds(true);
  }
  if (config->IsBlockAds()) return;

  // Test ids come from the network, so only configured ones can be missing. The check logs and
  // does not stop the start-up.
  if (!config->UseTestID()) CheckUnitIds();
  Log("", fmt::format("Start Initializing: appID = {}, useBanner={}, useInterstitial={}, "
                      "useRewardVideo={}",
                      config->AppId(), Spell(config->UseBannerAd()),
                      Spell(config->UseInterstitialAd()), Spell(config->UseRewardVideoAd())));

  auto& network = Services::Get<Sdk::AdNetwork>();
  // Set before Initialize, so that the child-directed tag is in place before the first advert is
  // requested.
  network.SetRequestConfiguration({.tagForChildDirectedTreatment = true});
  // The network calls back on a thread of its own, yet may itself be called from the main loop
  // only. OnInitialized makes requests, so it has to be moved there.
  network.Initialize(OnMainLoop(std::bind_front(&AdsAdmob::OnInitialized, this)));
  network.SetIosAppPauseOnBackground(true);
}

void AdsAdmob::CheckUnitIds() const {
  const auto check = [](const char* title, bool isFormatOn, const std::string& unitId) {
    // A format that is off has an empty id as well, so without the flag each one would be reported
    // as an error.
    if (isFormatOn && unitId.empty()) AdsManager::LogError(title, "slot id was not config!");
  };
  check(ConstValue::Banner, config->UseBannerAd(), config->BannerID());
  check(ConstValue::Interstitial, config->UseInterstitialAd(), config->InterID());
  check(ConstValue::RewardVideo, config->UseRewardVideoAd(), config->RewardVideoID());
  check(ConstValue::RewardInter, config->UseRewardInterAd(), config->RewardInterID());
}

// Logs the state of each adapter, then makes the first requests. One that is not ready does not
// hold them back.
void AdsAdmob::OnInitialized(const std::vector<Sdk::AdapterStatus>& adapters) {
  for (const auto& [name, isReady] : adapters) {
    if (isReady) {
      Engine::Log::Info("[Ads.Admob] Adapter: {} initialized.", name);
    } else {
      Engine::Log::Error("[Ads.Admob] Adapter: {} not ready.", name);
    }
  }
  // Only the banner depends on a further setting at start-up.
  if (config->AutoShowBanner()) RequestBanner();
  RequestRewardVideo();
  RequestInterstitial();
  RequestRewardInter();
}

void AdsAdmob::Log(const char* title, const std::string& message) const {
  AdsManager::Log(title, message, config->EnableLog());
}

// The common way to ask for an advert of any format. A call is dropped, not queued, if ads are
// blocked, the format is off or a request is already under way.
void AdsAdmob::Request(Loading& loading, bool isFormatOn) {
  if (config->IsBlockAds() || !isFormatOn || loading.isRequesting) return;
  const int delay = Retry::DelayAfter(loading.retry);
  // Set before the wait, so that calls made during the delay are dropped too. This method never
  // clears it, so whatever ends the load must do so before the format can be requested again.
  loading.isRequesting = true;
  Log(loading.title,
      fmt::format("{} after {}s, retry={}", loading.announcement, delay, loading.retry));
  // The job keeps a reference to `loading`, which must therefore outlive the delay. The member
  // pointer in it leads to the format's own load method.
  Retry::Schedule(*this, delay, loading.title, "Request", [this, &loading] {
    Log(loading.title, "Request starting...");
    (this->*loading.load)();
  });
}

// AdValue does not say which unit earned the money, so each format has a handler that adds its id,
// read when the payment arrives.
void AdsAdmob::HandleAdPaidEventBanner(const Sdk::AdValue& args) const {
  HandleAdPaidEvent(args, config->BannerID());
}

void AdsAdmob::HandleAdPaidEventInter(const Sdk::AdValue& args) const {
  HandleAdPaidEvent(args, config->InterID());
}

void AdsAdmob::HandleAdPaidEventReward(const Sdk::AdValue& args) const {
  HandleAdPaidEvent(args, config->RewardVideoID());
}

void AdsAdmob::HandleAdPaidEventInterReward(const Sdk::AdValue& args) const {
  HandleAdPaidEvent(args, config->RewardInterID());
}

// Reports one payment as an analytics event. A local advert, for instance, gives `valuemicros`
// 1000, `currency` "EUR" and `precision` 1.
void AdsAdmob::HandleAdPaidEvent(const Sdk::AdValue& args, const std::string& unitID) {
  FirebaseLib::FA::GAManager::Instance().LogEvent(
      "paid_ad_impression", {{"valuemicros", args.micros},
                             {"currency", args.currencyCode},
                             {"precision", static_cast<std::int64_t>(args.precision)},
                             {"adunitid", unitID},
                             {"network", args.mediationAdapterClassName}});
}

}  // namespace ORU::Ads
