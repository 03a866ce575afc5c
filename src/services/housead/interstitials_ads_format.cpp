#include "services/housead/interstitials_ads_format.h"

#include "engine/data/codecs.h"
#include "services/housead/ad_asset.h"

namespace ORU::Ads::Format {

void InterstitialsAdsFormat::Describe(Fields& fields) {
  AdsFormatBase::Describe(fields);
  fields.Required("bannerImage", bannerImage);
  fields.Required("downloadBtn", downloadBtn);
  fields.Required("closeBtn", closeBtn);
  fields.Required("closeText", closeText);
  fields.Required("closeTimeText", closeTimeText);
  fields.Required("checkMarkCloseObj", checkMarkCloseObj);
  fields.Required("closeTextColor", closeTextColor);
}

void InterstitialsAdsFormat::Init() {
  const auto openStore = &InterstitialsAdsFormat::Callback_OpenStore;
  bannerImage->GetComponent<Button>()->onClick.Set(this, openStore);
  downloadBtn->onClick.Set(this, openStore);
  closeBtn->onClick.Set(this, &InterstitialsAdsFormat::Close);
  closeAdsTimer.OnStart = [this] {
    PauseGame();
    SetCloseable(false);
  };
  closeAdsTimer.OnTimeChange = [this](int left) { closeTimeText->SetText(std::to_string(left)); };
  closeAdsTimer.OnDone = [this] { SetCloseable(true); };
}

void InterstitialsAdsFormat::Show(const std::string& showPos, const AdAsset& asset,
                                  Callback onComplete) {
  if (!std::exchange(isInit, true)) Init();
  Present(asset);
  bannerImage->GetComponent<Image>()->SetSprite(asset.Banner());
  bannerImage->Size = asset.Banner()->size;
  bannerImage->Resize();
  closeAdsTimer.Start(closeTime, /*isUsingUnScaleTime=*/true);
  onInterSuccess = std::move(onComplete);
  TrackingShowAds(/*isInterAds=*/true, showPos);
}

void InterstitialsAdsFormat::SetCloseable(bool closeable) {
  isCloseable = closeable;
  closeText->SetColor(closeable ? Color() : closeTextColor);
  closeTimeText->object().SetActive(!closeable);
  checkMarkCloseObj->SetActive(closeable);
}

void InterstitialsAdsFormat::Close() {
  if (!isCloseable) return;
  ResumeGame();
  object().Hide();
  CallIfSet(std::exchange(onInterSuccess, nullptr));
}

void InterstitialsAdsFormat::Callback_OpenStore() {
  TrackingClickAds(/*isInterAds=*/true);
  AdsFormatBase::Callback_OpenStore();
}

}  // namespace ORU::Ads::Format
