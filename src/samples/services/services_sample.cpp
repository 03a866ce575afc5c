/*
 * Connects the buttons of a sample scene to the advert, cross-promotion and parental gate
 * services. Describe registers named actions, and a press fetches the service's shared instance
 * and asks it to show something. The actions that take a success callback share one that writes a
 * log line. The two house actions differ in that they supply their own advert, built from this
 * component's fields.
 */
#include "samples/services/services_sample.h"

#include "engine/data/codecs.h"
#include "services/ads/ads_manager.h"
#include "services/crosspromo/cross_promo_iaa.h"
#include "services/housead/interstitials_ads_format.h"
#include "services/housead/kez_ads_manager.h"
#include "services/housead/video_reward_ads_format.h"
#include "services/parentalgate/iap_policy_dialog.h"

namespace ORU {
namespace {

using Promo = CrossPromoIAA::CrossPromoIAA;

constexpr const char* kPosition = "sample";

Ads::AdsManager& Adverts() { return Ads::AdsManager::Instance(); }

void LogSuccess() { Log::Info("Sample: success"); }

void ToggleBanner() {
  // The manager is asked for the state instead of a flag being kept here, so the toggle stays
  // right when other code shows or hides the banner.
  if (Adverts().IsShowingBanner()) return Adverts().HideBanner();
  Adverts().ShowBanner();
}

}  // namespace

void ServicesSample::Describe(Fields& fields) {
  fields.Required("_houseIcon", _houseIcon);
  fields.Required("_houseBanner", _houseBanner);
  fields.Required("_houseVideo", _houseVideo);
  fields.Required("_houseTitle", _houseTitle);

  fields.Action("Banner", ToggleBanner);
  fields.Action("Interstitial", [] { Adverts().ShowInterstitial(kPosition); });
  fields.Action("RewardVideo", [] { Adverts().ShowRewardVideo(kPosition, LogSuccess, {}); });
  fields.Action("RewardInter",
                [] { Adverts().ShowRewardInter(kPosition, LogSuccess, {}, "BuyItem"); });
  // Captures `this`, unlike the actions above, because the advert is built from the fields at the
  // press, not at registration.
  fields.Action("HouseInterstitial", [this] {
    Adverts().KezAdsControl().InterAds().Show(kPosition, HouseAdvert(), {});
  });
  fields.Action("HouseVideo", [this] {
    Adverts().KezAdsControl().VideoRewardAds().Show(kPosition, HouseAdvert(), {});
  });
  fields.Action("PromoInterstitial", [] { Promo::Instance().ShowIntertitials(LogSuccess); });
  fields.Action("PromoVideo", [] { Promo::Instance().ShowRewardedVideo(LogSuccess); });
  fields.Action("ParentalGate", [] { IAP::IAPPolicyDialog::Instance().OpenDialog(LogSuccess); });
}

Ads::AdAsset ServicesSample::HouseAdvert() const {
  // The values are given by position, so their order must match AdAsset. Of the video clip only
  // the path is passed on.
  return {_houseIcon, _houseBanner, _houseVideo.path, _houseTitle, /*link=*/""};
}

}  // namespace ORU
