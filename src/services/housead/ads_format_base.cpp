#include "services/housead/ads_format_base.h"

#include "engine/data/codecs.h"
#include "engine/io/device.h"
#include "engine/media/audio_source.h"
#include "services/ads/const_value.h"
#include "services/ads/counters.h"
#include "services/analytics/ga_manager.h"
#include "services/housead/ad_asset.h"
#include "services/housead/kez_ads_networking.h"

namespace ORU::Ads::Format {

using FirebaseLib::FA::GAManager;

void AdsFormatBase::Describe(Fields& fields) {
  fields.Optional("inforBtn", inforBtn);
  fields.Required("iconImage", iconImage);
  fields.Required("nameText", nameText);
}

Tween AdsFormatBase::TweenChangeAlphaImage(Ref<Image> image, float start, float to, float duration,
                                           bool isUsingUnscaleTime) {
  image->SetAlpha(start);
  return Fade(image, to, duration).SetRealTime(isUsingUnscaleTime);
}

void AdsFormatBase::Present(const AdAsset& asset) {
  urlGame = asset.UrlGame();
  object().Show();
  iconImage->SetSprite(asset.Icon());
  nameText->SetText(asset.NameGame());
}

// An advert without a link is the server's slip, not the child's: there is just nothing to open.
void AdsFormatBase::Callback_OpenStore() {
  if (urlGame.empty()) return Log::Warning("The house advert has no link to open");
  Services::Get<Device>().OpenUrl(urlGame);
}

void AdsFormatBase::TrackingShowAds(bool isInterAds, const std::string& showPos) {
  if (isInterAds) {
    GAManager::Instance().TrackShowInterAds(showPos, ConstValue::KezAds);
  } else {
    GAManager::Instance().TrackShowRewardVideoAds(showPos, ConstValue::KezAds);
  }
  KezAdsNetworking::PostData(ConstValue::AdImpression);
  KezAdsNetworking::PostData(ConstValue::AdCount);
}

void AdsFormatBase::TrackingClickAds(bool isInterAds) {
  if (isInterAds) {
    GAManager::Instance().TrackClickInterAds();
  } else {
    GAManager::Instance().TrackClickVideoRewardAds();
  }
  Counters::Raise(ConstValue::ClickKezAdCountKey);
  KezAdsNetworking::PostData(ConstValue::AdClick);
}

void AdsFormatBase::PauseGame() {
  // A second showing over the first must not take the pause itself for the scale to go back to.
  if (!currentTimeScale) currentTimeScale = Time::Scale();
  Time::SetScale(0);
  AudioSource::PauseAll();
}

void AdsFormatBase::ResumeGame() {
  Time::SetScale(std::exchange(currentTimeScale, std::nullopt).value_or(1));
  AudioSource::UnPauseAll();
}

}  // namespace ORU::Ads::Format
