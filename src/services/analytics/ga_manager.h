#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "sdk/analytics.h"

namespace ORU::FirebaseLib::FA {

// Sends an event to the analytics service and, when `isLogged`, writes its name to the log.
void ReportEvent(const std::string& name, const std::vector<Sdk::Parameter>& parameters,
                 bool isLogged, bool isSent);

// The analytics facade of the advert code; a settings asset with two switches.
class GAManager {
 public:
  static constexpr const char* AssetName = "GA setting";

  struct EventName {
    static constexpr const char* Interstitial_Pos = "inter_pos";
    static constexpr const char* Interstitial_Show = "inter_show";
    static constexpr const char* Interstitial_Click = "inter_click";
    static constexpr const char* RewardVideo_Pos = "rv_display";
    static constexpr const char* RewardVideo_Show = "rv_show";
    static constexpr const char* RewardVideo_Click = "rv_click";
    static constexpr const char* RewardInter_Pos = "ri_pos";
    static constexpr const char* RewardInter_Show = "ri_show";
  };

  // Without the asset: logs an error and gives a facade with both switches off.
  static GAManager& Instance();

  void Describe(Fields& fields);
  void Preload() const {}

  void LogEvent(const std::string& name, const std::vector<Sdk::Parameter>& parameters = {}) const;
  void LogEvent(const std::string& name, const Sdk::Parameter& parameter) const;
  void SetUserProperties(const std::string& name, const std::string& property) const;

  void TrackPosInterAds(const std::string& pos) const;
  void TrackShowInterAds(const std::string& showPos, const std::string& adsNet) const;
  void TrackClickInterAds() const;
  void TrackDisplayRewardVideoAds(const std::string& displayPos) const;
  void TrackShowRewardVideoAds(const std::string& showPos, const std::string& adsNet) const;
  void TrackClickVideoRewardAds() const;
  void TrackPosRewardInterAds(const std::string& pos) const;
  void TrackShowRewardInterAds(const std::string& showPos) const;

  bool debug = true;
  bool sendTracking = true;

 private:
  void Track(const char* stem, const std::string& detail) const { LogEvent(stem + ("_" + detail)); }
};

}  // namespace ORU::FirebaseLib::FA
