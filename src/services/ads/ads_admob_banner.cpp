/*
 * Loads the banner format and keeps at most one view of it, which a new load replaces. ShowBanner
 * without a view notes the wish in waitToShowBanner and asks for a load; the loaded event comes
 * back to ShowBanner, which then finds the view. A failed load, and a closed banner under
 * AutoShowBanner, lead to a new request.
 */
#include "engine/core/services.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_manager.h"

namespace ORU::Ads {

float AdsAdmob::BannerHeight() const { return bannerView ? bannerView->HeightInPixels() : 0; }

void AdsAdmob::ShowBanner() {
  if (config->IsBlockAds() || isBannerShowing) return;
  waitToShowBanner = !bannerView;
  if (waitToShowBanner) return RequestBanner();
  isBannerShowing = true;
  bannerView->Show();
  Log(ConstValue::Banner, "Show Start.");
}

void AdsAdmob::HideBanner() {
  // Also before there is a view: a banner that is still to be loaded must not turn up later, over a
  // screen that has no room for it.
  waitToShowBanner = false;
  isBannerShowing = false;
  if (bannerView) bannerView->Hide();
}

void AdsAdmob::DestroyBanner() {
  // With no view this returns before HideBanner, so a waitToShowBanner set by ShowBanner survives
  // the DestroyBanner call that opens DoRequestBanner.
  if (!bannerView) return;
  HideBanner();
  bannerView.reset();
}

void AdsAdmob::DoRequestBanner() {
  DestroyBanner();
  Sdk::AdEvents events;
  events.onLoaded = OnMainLoop([this] {
    Log(ConstValue::Banner, "OnAdLoaded.");
    _bannerLoading.Succeed();
    if (config->AutoShowBanner() || waitToShowBanner) ShowBanner();
  });
  events.onFailedToLoad = OnMainLoop([this](const std::string& error) {
    AdsManager::LogError(ConstValue::Banner, "OnAdFailedToLoad: " + error + ".");
    // Unlike RetryIfAllowed for the full-screen formats, this handler asks again without looking
    // at RequestOnLoadFailed.
    _bannerLoading.isRequesting = false;
    ++_bannerLoading.retry;
    RequestBanner();
  });
  events.onOpening = OnMainLoop([this] { Log(ConstValue::Banner, "OnAdOpened..."); });
  events.onClosed = OnMainLoop([this] {
    Log(ConstValue::Banner, "OnAdClosed.");
    // Without this, a later ShowBanner would take the closed banner for a showing one and return
    // at once.
    isBannerShowing = false;
    if (config->AutoShowBanner()) RequestBanner();
  });
  events.onPaid = OnMainLoop(std::bind_front(&AdsAdmob::HandleAdPaidEventBanner, this));

  const auto position =
      config->ShowBannerOnBottom() ? Sdk::AdPosition::Bottom : Sdk::AdPosition::Top;
  bannerView = Services::Get<Sdk::AdNetwork>().CreateBanner(config->BannerID(), GetBannersize(),
                                                            position, std::move(events));
  bannerView->Load(CreateAdRequest());
}

Sdk::AdSize AdsAdmob::GetBannersize() const {
  switch (config->BannerSize()) {
    case BannerSizeOp::Banner_320x50:
      return Sdk::AdSize::Banner;
    case BannerSizeOp::IABBanner_468x60:
      return Sdk::AdSize::IabBanner;
    case BannerSizeOp::Leaderboard_728x90:
      return Sdk::AdSize::Leaderboard;
    default:
      return Sdk::AdSize::SmartBanner;
  }
}

}  // namespace ORU::Ads
