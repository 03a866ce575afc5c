/*
 * Runs the common life of a promotion overlay. `Begin` pauses the audio and locks the close
 * button, `RecordImpressionAndWait` stops game time and starts the countdown, and a click on
 * either button undoes this, runs the stored callback and hides the overlay. The overlay listens
 * to its own events to report them to analytics.
 */
#include "services/crosspromo/overlay.h"

#include "engine/core/services.h"
#include "engine/data/codecs.h"
#include "engine/media/audio_source.h"
#include "sdk/analytics.h"
#include "services/crosspromo/app_store.h"
#include "toolkit/common/internet_manager.h"

namespace ORU::CrossPromoIAA {
namespace {

constexpr float kVideoWidth = 2208;
constexpr float kSecondsBeforeFilling = 0.5f;
constexpr float kFillSeconds = 5;

}  // namespace

void Overlay::Describe(Fields& fields) {
  fields.Required("buttonClose", buttonClose);
  fields.Required("openLink", openLink);
  fields.Required("fillCloseButton", fillCloseButton);
  fields.Required("videoImage", videoImage);
  fields.Required("videoClipPhone", videoClipPhone);
  fields.Required("videoClipTablet", videoClipTablet);
  fields.Required("texturePhone", texturePhone);
  fields.Required("textureTablet", textureTablet);
}

void Overlay::Awake() {
  packageName = CrossPromoConfig::Load().packageName;
  buttonClose->onClick.Add(this, &Overlay::OnClickClose);
  openLink->onClick.Add(this, &Overlay::OnClickLink);
  OnAdDidRecordImpression.Add(this, [this] { LogEvent("Show"); });
  OnAdClicked.Add(this, [this] { LogEvent("Click"); });
  OnAdClosed.Add(this, [this] { LogEvent("Close"); });
}

void Overlay::LogEvent(const std::string& action) const {
  // Offline, the event is dropped, not kept for later.
  if (!Common::InternetManager::IsInternetAvailable()) return;
  const std::string name = action + "_" + _kind + "_Pellowick";
  Services::Get<Sdk::Analytics>().LogEvent(name, {{name, 1}});
}

void Overlay::Begin(Callback onClose) {
  AudioSource::PauseAll();
  buttonClose->SetInteractable(false);
  // Replaces a callback left from an earlier showing without running it.
  _onClose = std::move(onClose);
}

void Overlay::LoadClip(VideoPlayer& player, CurrentResolution resolution) {
  const bool isTablet = resolution == CurrentResolution::TabletScreen;
  const RenderTexture& target = isTablet ? textureTablet : texturePhone;
  videoImage->SetTexture(target.texture);
  // Keeps the width fixed and fits the height to the texture: 1024x512 gives 2208 * 512 / 1024 =
  // 1104.
  videoImage->rect().SetSizeDelta({kVideoWidth, kVideoWidth * target.size.y / target.size.x});
  player.SetTargetTexture(target);
  player.SetClip(isTablet ? videoClipTablet : videoClipPhone);
}

void Overlay::RecordImpressionAndWait() {
  OnAdDidRecordImpression.Raise();
  Time::SetScale(0);
  // Ends a countdown left from an earlier showing, which could otherwise unlock the button too
  // soon.
  StopAllRoutines();
  StartRoutine(WaitToClose());
}

Routine Overlay::WaitToClose() {
  // Game time stands still under the overlay, so both the pause and the filling use real time. The
  // button unlocks after about 5.5 seconds; 2.5 seconds into the filling the ring is at 0.5.
  co_yield RealSeconds(kSecondsBeforeFilling);
  for (float t = 0; t < kFillSeconds;) {
    co_yield NextFrame();
    t += Time::UnscaledDeltaTime();
    fillCloseButton->SetFillAmount(t / kFillSeconds);
  }
  buttonClose->SetInteractable(true);
}

// The member is emptied before the callback runs, so one `Begin` leads to at most one call.
void Overlay::RaiseClosed() {
  OnAdClosed.Raise();
  // A callback that throws must not leave the game stopped under the overlay.
  Guarded([this] { CallIfSet(std::exchange(_onClose, nullptr)); }, this);
}

void Overlay::OnClickClose() {
  AudioSource::UnPauseAll();
  Time::SetScale(1);
  RaiseClosed();
  object().Hide();
}

void Overlay::OnClickLink() {
  AudioSource::UnPauseAll();
  RaiseClosed();
  OnAdClicked.Raise();
  object().Hide();
  Time::SetScale(1);
  // Leaving for the other app comes last, once audio, time and the overlay have been put back.
  OpenAppOrStorePage(packageName);
}

}  // namespace ORU::CrossPromoIAA
