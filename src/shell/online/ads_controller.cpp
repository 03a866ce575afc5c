/*
 * Shows a rewarded advert and passes on only its success; closing it is merely logged, so
 * `callback` does not run for that.
 */
#include "shell/online/ads_controller.h"

#include "services/ads/ads_manager.h"

void AdsController::CallInterRewardAds(Callback callback) {
  const auto onSuccess = [callback = std::move(callback)] {
    Log::Info("success");
    CallIfSet(callback);
  };
  const auto onClosed = [] { Log::Info("Close RewardInters"); };
  ORU::Ads::AdsManager::Instance().ShowRewardInter("", onSuccess, onClosed, "BuyItem");
}
