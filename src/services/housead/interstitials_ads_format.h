#pragma once

#include "engine/prelude.h"
#include "services/housead/ads_format_base.h"
#include "toolkit/common/keep_ratio.h"
#include "toolkit/common/timer.h"

namespace ORU::Ads::Format {

// The house network's interstitial: a picture that can be closed after a few seconds.
class InterstitialsAdsFormat : public AdsFormatBase {
 public:
  static constexpr int closeTime = 5;

  void Describe(Fields& fields) override;
  // `onComplete` runs when the child closes the screen.
  void Show(const std::string& showPos, const AdAsset& asset, Callback onComplete);

 protected:
  void Callback_OpenStore() override;

 private:
  void Init();
  void SetCloseable(bool closeable);
  void Close();

  Callback onInterSuccess;
  Ref<Common::KeepRatio> bannerImage;
  Ref<Button> downloadBtn;
  Ref<Button> closeBtn;
  Ref<Text> closeText;
  Ref<Text> closeTimeText;
  Ref<SceneObject> checkMarkCloseObj;
  Color closeTextColor;
  bool isInit = false;
  bool isCloseable = false;
  Common::Timer closeAdsTimer{this};
};

}  // namespace ORU::Ads::Format
