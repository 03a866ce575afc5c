/*
 * Declares the rewarded video screen and the popup that guards its early exit. The popup only
 * holds two buttons and shows or hides itself; the screen gives the buttons their actions and owns
 * the countdown, the state and the pending result callback. One screen object serves repeated
 * showings, so each Show has to reset what the last one left behind.
 */
#pragma once

#include <functional>

#include "engine/media/video_player.h"
#include "engine/prelude.h"
#include "engine/ui/raw_image.h"
#include "services/housead/ads_format_base.h"
#include "toolkit/common/keep_ratio.h"
#include "toolkit/common/timer.h"

namespace ORU::Ads::Format {

// Moves forward within a showing: clicks on the cross are ignored, then open the popup, then close
// the screen with the reward. Show sets it back to the first value.
enum class RewardVideoState { UnCloseable, Closeable, Complete };

// Asks whether to give up the reward.
class StopRewardAdsPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  Button& ResumeBtn() const { return *resumeBtn; }
  Button& StopBtn() const { return *stopBtn; }
  void OpenPopup() const { object().Show(); }
  void ClosePopUp() const { object().Hide(); }

 private:
  Ref<Button> resumeBtn;
  Ref<Button> stopBtn;
};

// The house network's rewarded video, which pays only when its time has run out.
class VideoRewardAdsFormat : public AdsFormatBase {
 public:
  // In seconds. It has to stay above the 25 seconds left at which the cross unlocks, or that tick
  // would not come as intended.
  static constexpr int closeTime = 30;
  static constexpr float animTime = 0.15f;
  static inline const Vec2 remainSize{530, 95};
  static inline const Vec2 rewardSize{400, 95};

  void Describe(Fields& fields) override;
  // `onComplete` gets true when the screen is closed after the full time, false when stopped early.
  void Show(const std::string& showPos, const AdAsset& asset, std::function<void(bool)> onComplete);

 protected:
  void Callback_OpenStore() override;

 private:
  void Init();
  Routine PrepareAndPlay(std::string videoFile);
  Ref<RawImage> VideoPicture() const;
  void OnCountdownStart();
  void OnCountdownTick(int secondsLeft);
  void OnCountdownDone();
  void OnClickClose();
  void PauseAds();
  void ResumeAds();
  void CloseAdsUnit(bool isSuccess);

  // Held from Show until CloseAdsUnit, which empties it.
  std::function<void(bool)> onVideoRewardSuccess;
  Ref<Common::KeepRatio> bannerVideo_KeepRatio;
  Ref<VideoPlayer> bannerVideo_VideoPlayer;
  Ref<Common::KeepRatio> bannerImage_KeepRatio;
  Ref<Image> bannerImage_Image;
  Ref<Button> downloadBtn;
  Ref<Button> closeBtn;
  Ref<RectTransform> close_Cover;
  Ref<Text> close_RemainText;
  Ref<Text> close_RewardText;
  Ref<Image> close_XIcon;
  Ref<StopRewardAdsPopup> stopAdsPopup;
  bool isInit = false;
  RewardVideoState state = RewardVideoState::UnCloseable;
  Common::Timer closeAdsTimer{this};
  // Kept so that a new Show can stop the preparation of the previous clip.
  RoutineHandle _preparation;
};

}  // namespace ORU::Ads::Format
