#pragma once

#include <string>

#include "engine/media/video_player.h"
#include "engine/render/sprite.h"
#include "services/ads/ads_manager.h"
#include "services/housead/ad_asset.h"

namespace ORU {

// Offers every advert screen and dialog to the buttons of a sample scene. The house screens get a
// made-up advert, so that they can be seen without a server.
class ServicesSample : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  // Wakes the advert manager, so that the network has adverts ready by the first press.
  void Start() override { Ads::AdsManager::Instance(); }

 private:
  Ads::AdAsset HouseAdvert() const;

  Sprite _houseIcon;
  Sprite _houseBanner;
  VideoClip _houseVideo;
  std::string _houseTitle;
};

}  // namespace ORU
