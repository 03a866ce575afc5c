/*
 * Enters the online services' components and settings assets in the engine's registry, and hooks
 * the analytics and push managers to the first scene's wake-up. Settings are registered under the
 * asset name that each class declares, which for the managers shown is the name that `Instance`
 * loads.
 */
#include "services/components.h"

#include "services/ads/admob_config.h"
#include "services/ads/ads_manager.h"
#include "services/ads/reward_popups.h"
#include "services/analytics/firebase_init.h"
#include "services/analytics/firebase_message_manager.h"
#include "services/analytics/ga_manager.h"
#include "services/crosspromo/app_store.h"
#include "services/crosspromo/cross_promo.h"
#include "services/crosspromo/cross_promo_iaa.h"
#include "services/housead/interstitials_ads_format.h"
#include "services/housead/kez_ads_config.h"
#include "services/housead/video_reward_ads_format.h"
#include "services/parentalgate/iap_policy_dialog.h"
#include "services/remote/remote_config_manager.h"
#include "toolkit/common/first_scene_init.h"

namespace ORU::OnlineServices {

void RegisterComponents(Registry& registry) {
  using namespace Ads;
  using namespace CrossPromoIAA;
  using FirebaseLib::FA::GAManager;
  using FirebaseLib::FCM::FirebaseMessageManager;

  registry.Add<Bootstrap, RewardInterstitialPopup, RewardedAdsDialog>();
  registry.Add<Format::InterstitialsAdsFormat, Format::VideoRewardAdsFormat,
               Format::StopRewardAdsPopup>();
  // The class shares its name with its namespace. After the using directive above, the bare name
  // would be ambiguous, so it is written in full.
  registry.Add<ORU::CrossPromoIAA::CrossPromoIAA, Interstitials, RewardedVideo, CrossPromo,
               ItemCrossPromo>();
  registry.Add<FirebaseInit, IAP::IAPPolicyDialog>();

  // One type under two names, one for each platform's asset.
  registry.AddSettings<AdmobConfig>(AdmobConfig::AssetNameAndroid);
  registry.AddSettings<AdmobConfig>(AdmobConfig::AssetNameIOS);
  registry.AddSettings<KezAdsConfig>(KezAdsConfig::kAssetName);
  registry.AddSettings<CrossPromoConfig>(CrossPromoConfig::kAssetName);
  registry.AddSettings<GAManager>(GAManager::AssetName);
  registry.AddSettings<FirebaseMessageManager>(FirebaseMessageManager::AssetName);
  registry.AddSettings<Remote::RemoteConfigManager>(Remote::RemoteConfigManager::kAssetName);

  // The `Preload` bodies are empty; it is `Instance` that does the work, loading each asset,
  // switching collection on and starting the token request.
  Common::FirstSceneInit::OnWakeManagers.Add(nullptr, [] {
    GAManager::Instance().Preload();
    FirebaseMessageManager::Instance().Preload();
  });
}

}  // namespace ORU::OnlineServices
