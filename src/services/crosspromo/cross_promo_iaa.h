#pragma once

#include <string>
#include <vector>

#include "services/crosspromo/overlay.h"

namespace ORU::CrossPromoIAA {

// Shows a picture of the promoted app or, less often, its video.
class Interstitials : public Overlay {
 public:
  struct ConfigInterstitials {
    void Describe(Fields& fields);

    std::string ScreenAspectRatio;
    std::vector<Sprite> Pictures;
  };

  Interstitials() : Overlay("Inter") {}
  void Describe(Fields& fields) override;
  void ShowIntertitials(Callback onInterSuccess_, CurrentResolution currentResolution_);

 private:
  // Both have one entry for each `CurrentResolution`.
  std::vector<Ref<Image>> AspectImages;
  std::vector<ConfigInterstitials> configInterstitials;
  Ref<VideoPlayer> videoInterstitials;
};

// Shows the promoted app's video. It pays nothing itself; a caller does so in its callback.
class RewardedVideo : public Overlay {
 public:
  RewardedVideo() : Overlay("Rewarded") {}
  void Describe(Fields& fields) override;
  void ShowRewardVideo(Callback onInterSuccess_, CurrentResolution currentResolution_);
  void Play();
  // Does nothing: the clip is chosen by the screen's shape.
  void SetVideoClip(const VideoClip&) {}

 private:
  Ref<VideoPlayer> videoPlayer;
};

// The way to the two overlays, which need no network. It lives for the whole run.
class CrossPromoIAA : public Component {
 public:
  static constexpr const char* kTemplateName = "IAA CrossPromo Canvas";

  static CrossPromoIAA& Instance();

  void Describe(Fields& fields) override;
  void ShowIntertitials(Callback onInterSuccess_);
  void ShowRewardedVideo(Callback onRewardedClose_);

 protected:
  void Awake() override;

 private:
  static inline Ref<CrossPromoIAA> _instance;

  CurrentResolution currentResolution = CurrentResolution::NormalScreen;
  Ref<Interstitials> interstitials;
  Ref<RewardedVideo> rewardedVideo;
};

}  // namespace ORU::CrossPromoIAA
