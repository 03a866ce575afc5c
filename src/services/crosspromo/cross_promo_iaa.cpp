/*
 * Chooses and shows the content of the two full-screen promotions. `CrossPromoIAA` sorts the
 * screen into a shape once, in `Awake`, and passes it to the overlay it shows. The overlay then
 * calls `Begin`, sets up its picture or clip, and ends with `RecordImpressionAndWait`, which stops
 * the game and starts the wait for the close button.
 */
#include "services/crosspromo/cross_promo_iaa.h"

#include "engine/data/codecs.h"
#include "engine/render/screen.h"
#include "services/dialog.h"

namespace ORU::CrossPromoIAA {
namespace {

constexpr float kPictureChance = 0.6f;
constexpr float kNarrowestNormalAspect = 1.7f;
constexpr float kNarrowestLongAspect = 2.0f;

}  // namespace

void Interstitials::ConfigInterstitials::Describe(Fields& fields) {
  fields.Optional("ScreenAspectRatio", ScreenAspectRatio);
  fields.Required("Pictures", Pictures);
}

void Interstitials::Describe(Fields& fields) {
  Overlay::Describe(fields);
  fields.Required("AspectImages", AspectImages);
  fields.Required("configInterstitials", configInterstitials);
  fields.Required("videoInterstitials", videoInterstitials);
}

void Interstitials::ShowIntertitials(Callback onInterSuccess_,
                                     CurrentResolution currentResolution_) {
  Begin(std::move(onInterSuccess_));
  // The previous showing leaves the ring filled and one of the pictures or the video visible, so
  // all are reset first.
  fillCloseButton->SetFillAmount(0);
  videoInterstitials->object().Hide();
  for (const auto& image : AspectImages) image->object().Hide();

  if (Random::Range(0.0f, 1.0f) <= kPictureChance) {
    const auto shape = static_cast<std::size_t>(currentResolution_);
    // The enum's value is the index into both lists, so their order must follow
    // `CurrentResolution`. `at` throws if a list has too few entries.
    AspectImages.at(shape)->SetSprite(Random::Pick(configInterstitials.at(shape).Pictures));
    AspectImages.at(shape)->object().Show();
  } else {
    LoadClip(*videoInterstitials, currentResolution_);
    videoInterstitials->object().Show();
    videoInterstitials->Play();
  }
  RecordImpressionAndWait();
}

void RewardedVideo::Describe(Fields& fields) {
  Overlay::Describe(fields);
  fields.Optional("videoPlayer", videoPlayer);
}

void RewardedVideo::ShowRewardVideo(Callback onInterSuccess_,
                                    CurrentResolution currentResolution_) {
  Begin(std::move(onInterSuccess_));
  if (videoPlayer) LoadClip(*videoPlayer, currentResolution_);
  Play();
  RecordImpressionAndWait();
}

void RewardedVideo::Play() {
  // The player is optional. Without it the overlay still opens, waits and runs its callback on
  // closing.
  if (!videoPlayer) return Log::Warning("Null video");
  videoImage->object().Show();
  videoPlayer->Play();
}

CrossPromoIAA& CrossPromoIAA::Instance() {
  if (!_instance) {
    // `Create` throws when the template is missing, and `_instance` then stays empty.
    _instance = Dialog::Create<CrossPromoIAA>(kTemplateName);
    _instance->object().KeepAcrossScenes();
  }
  return *_instance;
}

void CrossPromoIAA::Describe(Fields& fields) {
  fields.Required("interstitials", interstitials);
  fields.Required("rewardedVideo", rewardedVideo);
}

void CrossPromoIAA::Awake() {
  const float aspect = Screen::Size().x / Screen::Size().y;
  // A screen of 2400x1080 has 2.22 and is long, 2048x1536 has 1.33 and counts as a tablet, and
  // 1920x1080 with 1.78 keeps the default `NormalScreen`.
  if (aspect >= kNarrowestLongAspect) {
    currentResolution = CurrentResolution::LongScreen;
  } else if (aspect < kNarrowestNormalAspect) {
    currentResolution = CurrentResolution::TabletScreen;
  }
}

void CrossPromoIAA::ShowIntertitials(Callback onInterSuccess_) {
  // Closing an overlay hides its object, so it has to be shown again each time.
  interstitials->object().Show();
  interstitials->ShowIntertitials(std::move(onInterSuccess_), currentResolution);
}

void CrossPromoIAA::ShowRewardedVideo(Callback onRewardedClose_) {
  rewardedVideo->object().Show();
  rewardedVideo->ShowRewardVideo(std::move(onRewardedClose_), currentResolution);
}

}  // namespace ORU::CrossPromoIAA
