/*
 * Plays a rewarded video over the paused game and reports whether its full time has run. Show
 * starts a countdown and, beside it, a routine that prepares and plays the clip. The countdown,
 * not the end of the video, moves the state on and reveals the end card. A click on the cross is
 * answered according to that state, and CloseAdsUnit is the common exit that hands over the
 * result.
 */
#include "services/housead/video_reward_ads_format.h"

#include "engine/data/codecs.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "services/housead/ad_asset.h"
#include "toolkit/common/master.h"

namespace ORU::Ads::Format {
namespace {

namespace Master = Common::Master;

// Counted against closeTime: with 25 of 30 seconds left, the cross starts to work after about 5.
constexpr int kCloseableAtSecondsLeft = 25;
constexpr float kDimmedCrossAlpha = 0.33f;
constexpr float kEndCardFadeSeconds = 0.25f;

}  // namespace

void StopRewardAdsPopup::Describe(Fields& fields) {
  fields.Required("resumeBtn", resumeBtn);
  fields.Required("stopBtn", stopBtn);
}

void VideoRewardAdsFormat::Describe(Fields& fields) {
  AdsFormatBase::Describe(fields);
  fields.Required("bannerVideo_KeepRatio", bannerVideo_KeepRatio);
  fields.Required("bannerVideo_VideoPlayer", bannerVideo_VideoPlayer);
  fields.Required("bannerImage_KeepRatio", bannerImage_KeepRatio);
  fields.Required("bannerImage_Image", bannerImage_Image);
  fields.Required("downloadBtn", downloadBtn);
  fields.Required("closeBtn", closeBtn);
  fields.Required("close_Cover", close_Cover);
  fields.Required("close_RemainText", close_RemainText);
  fields.Required("close_RewardText", close_RewardText);
  fields.Required("close_XIcon", close_XIcon);
  fields.Required("stopAdsPopup", stopAdsPopup);
}

void VideoRewardAdsFormat::Init() {
  using Self = VideoRewardAdsFormat;
  VideoPicture()->SetTexture(bannerVideo_VideoPlayer->GetTexture());
  bannerVideo_VideoPlayer->object().GetComponent<Button>()->onClick.Set(this,
                                                                        &Self::Callback_OpenStore);
  downloadBtn->onClick.Set(this, &Self::Callback_OpenStore);
  closeBtn->onClick.Set(this, &Self::OnClickClose);
  stopAdsPopup->ResumeBtn().onClick.Set(this, [this] {
    stopAdsPopup->ClosePopUp();
    ResumeAds();
  });
  // The popup is not closed here; the next Show does that.
  stopAdsPopup->StopBtn().onClick.Set(this, [this] { CloseAdsUnit(false); });
  closeAdsTimer.OnStart = std::bind_front(&Self::OnCountdownStart, this);
  closeAdsTimer.OnTimeChange = std::bind_front(&Self::OnCountdownTick, this);
  closeAdsTimer.OnDone = std::bind_front(&Self::OnCountdownDone, this);
}

void VideoRewardAdsFormat::Show(const std::string& showPos, const AdAsset& asset,
                                std::function<void(bool)> onComplete) {
  // The wiring is done once, on the first showing; later showings reuse the screen.
  if (!std::exchange(isInit, true)) Init();
  state = RewardVideoState::UnCloseable;
  stopAdsPopup->ClosePopUp();
  Present(asset);
  bannerImage_Image->SetSprite(asset.Banner());
  bannerImage_KeepRatio->Size = asset.Banner()->size;
  // Unscaled time keeps the countdown going while the game is paused.
  closeAdsTimer.Start(closeTime, /*isUsingUnScaleTime=*/true);
  onVideoRewardSuccess = std::move(onComplete);
  // An earlier clip may still be preparing, and its routine would go on to act on the same player.
  _preparation.Stop();
  _preparation = StartRoutine(PrepareAndPlay(asset.FullPathVideoClip()));
  TrackingShowAds(/*isInterAds=*/false, showPos);
}

Routine VideoRewardAdsFormat::PrepareAndPlay(std::string videoFile) {
  bannerVideo_VideoPlayer->SetUrl(std::move(videoFile));
  bannerVideo_VideoPlayer->Prepare();
  while (!bannerVideo_VideoPlayer->IsPrepared()) co_yield NextFrame();
  bannerVideo_VideoPlayer->Play();
  // Read only now, because the size comes from the texture of the prepared clip.
  bannerVideo_KeepRatio->Size = bannerVideo_VideoPlayer->GetTexture()->Size();
  bannerVideo_KeepRatio->Resize();
}

Ref<RawImage> VideoRewardAdsFormat::VideoPicture() const {
  return bannerVideo_VideoPlayer->object().GetComponent<RawImage>();
}

// Undoes what OnCountdownDone did to the screen in an earlier showing: the picture, the end card,
// the cover and the two texts.
void VideoRewardAdsFormat::OnCountdownStart() {
  PauseGame();
  Master::ChangeAlpha(VideoPicture(), 1);
  Master::ChangeAlpha(close_XIcon, kDimmedCrossAlpha);
  bannerImage_Image->object().Hide();
  close_Cover->SetSizeDelta(remainSize);
  close_RemainText->object().Show();
  Master::ChangeAlpha(close_RemainText, 1);
  close_RewardText->object().Hide();
  Master::ChangeAlpha(close_RewardText, 0);
}

void VideoRewardAdsFormat::OnCountdownTick(int secondsLeft) {
  close_RemainText->SetText(std::to_string(secondsLeft) + " Seconds Remaining");
  // At 26 only the text changes; at 25 the cross turns opaque and clicks on it begin to count.
  if (secondsLeft != kCloseableAtSecondsLeft) return;
  Master::ChangeAlpha(close_XIcon, 1);
  state = RewardVideoState::Closeable;
}

void VideoRewardAdsFormat::OnCountdownDone() {
  if (bannerVideo_VideoPlayer->IsPlaying()) bannerVideo_VideoPlayer->Stop();
  // The last second still ticks under the popup, whose stop button would forfeit an earned reward.
  stopAdsPopup->ClosePopUp();
  // An end card of another shape than the video would leave the video's last frame peeking out.
  Master::ChangeAlpha(VideoPicture(), 0);
  bannerImage_Image->object().Show();
  TweenChangeAlphaImage(bannerImage_Image, 0, 1, kEndCardFadeSeconds, /*isUsingUnscaleTime=*/true);
  close_RewardText->object().Show();
  // Within 0.15 seconds the cover shrinks from 530 to 400 wide while the remaining-time text gives
  // way to the reward text.
  for (const Tween& tween :
       {Resize(close_Cover, rewardSize, animTime), Fade(close_RewardText, 1, animTime),
        Fade(close_RemainText, 0, animTime)}) {
    // The game is still paused at this point, so the tweens run on real time.
    tween.SetEase(Ease::Linear).SetRealTime();
  }
  state = RewardVideoState::Complete;
}

// While the state is UnCloseable a click does nothing. Before the end the popup asks first, with
// clock and video halted; afterwards the screen closes with the reward.
void VideoRewardAdsFormat::OnClickClose() {
  if (state == RewardVideoState::Closeable) {
    PauseAds();
    stopAdsPopup->OpenPopup();
  } else if (state == RewardVideoState::Complete) {
    CloseAdsUnit(true);
  }
}

void VideoRewardAdsFormat::PauseAds() {
  closeAdsTimer.PauseClock = true;
  bannerVideo_VideoPlayer->Pause();
}

void VideoRewardAdsFormat::ResumeAds() {
  closeAdsTimer.PauseClock = false;
  // A clip that is still being prepared is started by PrepareAndPlay once it is ready.
  if (bannerVideo_VideoPlayer->IsPrepared()) bannerVideo_VideoPlayer->Play();
}

void VideoRewardAdsFormat::CloseAdsUnit(bool isSuccess) {
  ResumeGame();
  object().Hide();
  // Emptied before the call, so that one showing reports once and the callback may itself start
  // another Show.
  CallIfSet(std::exchange(onVideoRewardSuccess, nullptr), isSuccess);
}

void VideoRewardAdsFormat::Callback_OpenStore() {
  TrackingClickAds(/*isInterAds=*/false);
  AdsFormatBase::Callback_OpenStore();
}

}  // namespace ORU::Ads::Format
