#include "services/housead/kez_ads_config.h"

#include "engine/data/codecs.h"
#include "toolkit/common/master.h"

namespace ORU::Ads {

void KezAdsConfig::Describe(Fields& fields) {
  fields.Required("enableLog", enableLog);
  fields.Required("useDevServer", useDevServer);
  fields.Required("sendTrackingWhileEditor", sendTrackingWhileEditor);
  fields.Required("isBlockAds", isBlockAds);
  fields.Required("useInterstitialAd", useInterstitialAd);
  fields.Required("useRewardVideoAd", useRewardVideoAd);
  fields.Required("gameStoreIdAndroid", gameStoreIdAndroid);
  fields.Required("gameStoreIdIos", gameStoreIdIos);
  fields.Required("apiKey", apiKey);
  fields.Required("server", server);
  fields.Required("devServer", devServer);
  fields.Required("geolocationServer", geolocationServer);
}

int KezAdsConfig::GameStoreId() const {
  return Common::Master::IsAndroid() ? gameStoreIdAndroid : gameStoreIdIos;
}

}  // namespace ORU::Ads
