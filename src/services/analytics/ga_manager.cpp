/*
 * Sends analytics events and user properties, subject to the two switches of a settings asset. The
 * `Track...` methods build an event name and pass it through `LogEvent` to `ReportEvent`, where
 * `debug` decides on the log line and `sendTracking` on the sending. `Instance` keeps the loaded
 * asset for the run.
 */
#include "services/analytics/ga_manager.h"

#include "engine/core/services.h"
#include "engine/data/codecs.h"
#include "toolkit/common/load_source.h"

namespace ORU::FirebaseLib::FA {
namespace {

struct Slot {
  std::shared_ptr<GAManager> instance;
  // Lives beside the pointer so that `Instance` can return a reference even when there is no
  // asset.
  GAManager switchedOff{.debug = false, .sendTracking = false};
};

}  // namespace

void ReportEvent(const std::string& name, const std::vector<Sdk::Parameter>& parameters,
                 bool isLogged, bool isSent) {
  // The switches are independent: an event can be logged without being sent, and the other way
  // round. Parameters are not written to the log.
  if (isLogged) Log::Info("<color=yellow>GA log:</color> " + name);
  if (isSent) Services::Get<Sdk::Analytics>().LogEvent(name, parameters);
}

GAManager& GAManager::Instance() {
  auto& [instance, switchedOff] = PerRun<Slot>();
  // The pointer stays null when loading fails, so a later call tries the asset again.
  if (!instance) {
    instance = Common::LoadSource::LoadObject<GAManager>(AssetName);
    if (!instance) Log::Error("Missing GA setting SO in Resources folder");
    Services::Get<Sdk::Analytics>().SetCollectionEnabled(true);
  }
  return instance ? *instance : switchedOff;
}

void GAManager::Describe(Fields& fields) {
  fields.Optional("debug", debug);
  fields.Optional("sendTracking", sendTracking);
}

void GAManager::LogEvent(const std::string& name,
                         const std::vector<Sdk::Parameter>& parameters) const {
  ReportEvent(name, parameters, debug, sendTracking);
}

void GAManager::LogEvent(const std::string& name, const Sdk::Parameter& parameter) const {
  // The explicit vector selects the other overload; passing `parameter` itself would call this one
  // again without end.
  LogEvent(name, std::vector{parameter});
}

void GAManager::SetUserProperties(const std::string& name, const std::string& property) const {
  if (debug) Log::Info("<color=blue>GA properties:</color> {}_{}", name, property);
  if (sendTracking) Services::Get<Sdk::Analytics>().SetUserProperty(name, property);
}

void GAManager::TrackPosInterAds(const std::string& pos) const {
  Track(EventName::Interstitial_Pos, pos);
}

void GAManager::TrackShowInterAds(const std::string& showPos, const std::string& adsNet) const {
  // The network comes before the position: `showPos` "home" and `adsNet` "net" give
  // "inter_show_net_home".
  Track(EventName::Interstitial_Show, adsNet + "_" + showPos);
}

void GAManager::TrackClickInterAds() const { LogEvent(EventName::Interstitial_Click); }

void GAManager::TrackDisplayRewardVideoAds(const std::string& displayPos) const {
  Track(EventName::RewardVideo_Pos, displayPos);
}

void GAManager::TrackShowRewardVideoAds(const std::string& showPos,
                                        const std::string& adsNet) const {
  Track(EventName::RewardVideo_Show, adsNet + "_" + showPos);
}

void GAManager::TrackClickVideoRewardAds() const { LogEvent(EventName::RewardVideo_Click); }

void GAManager::TrackPosRewardInterAds(const std::string& pos) const {
  Track(EventName::RewardInter_Pos, pos);
}

void GAManager::TrackShowRewardInterAds(const std::string& showPos) const {
  Track(EventName::RewardInter_Show, showPos);
}

}  // namespace ORU::FirebaseLib::FA
