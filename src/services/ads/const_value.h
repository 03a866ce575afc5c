#pragma once

#include <string>

// The texts that the advert code shares.
namespace ORU::Ads::ConstValue {

// Titles of log lines.
inline constexpr const char* Banner = "Banner";
inline constexpr const char* Interstitial = "Interstitial";
inline constexpr const char* RewardVideo = "RewardVideo";
inline constexpr const char* RewardInter = "RewardInter";

// The two networks, as analytics events name them.
inline constexpr const char* AdmobAds = "admob";
inline constexpr const char* KezAds = "kez_ads";

// Commands of the house ad server.
inline constexpr const char* Token = "token";
inline constexpr const char* AdGet = "ad-get";
inline constexpr const char* AdCount = "ad-count";
inline constexpr const char* AdImpression = "ad-impression";
inline constexpr const char* AdClick = "ad-click";

// Entries of the key-value store.
inline constexpr const char* DefaultTitleKey = "default_title_kez";
inline constexpr const char* DefaultUrlGameKey = "default_url_kez";
inline constexpr const char* ShowAdCountKey = "show_ads_count";
inline constexpr const char* ShowKezAdCountKey = "show_kez_ads_count";
inline constexpr const char* ClickKezAdCountKey = "click_kez_ads_count";

// Files in the persistent data folder.
inline constexpr const char* DefaultIconPath = "default_icon.png";
inline constexpr const char* DefaultBannerPath = "default_banner.png";
inline constexpr const char* DefaultVideoClipPath = "default_video.mp4";

inline std::string GetVideoClipShortPath(int order) {
  return "temp_video_" + std::to_string(order) + ".mp4";
}

}  // namespace ORU::Ads::ConstValue
