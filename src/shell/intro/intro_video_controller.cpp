/*
 * Turns the end of the intro video into the start of the bus ride. At the video's loop point a
 * routine lowers its alpha frame by frame, while a tween of the same length runs beside it and
 * then raises the intro manager's event.
 */
#include "shell/intro/intro_video_controller.h"

#include <stdexcept>

#include "engine/core/curve.h"
#include "shell/intro/intro_manager.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void IntroVideoController::Describe(Fields& fields) {
  fields.Required("videoPlayer", videoPlayer);
  fields.Required("introFaderCurve", introFaderCurve);
}

void IntroVideoController::OnFieldsBound() {
  if (introFaderCurve.empty()) throw std::invalid_argument("expected values in 'introFaderCurve'");
}

void IntroVideoController::Awake() {
  videoPlayer->loopPointReached.Add(this, &IntroVideoController::HideIntroVideo);
}

void IntroVideoController::Start() { videoPlayer->SetTargetCamera(Camera::Main()); }

void IntroVideoController::HideIntroVideo() {
  StartRoutine(FadeOut());
  Sequence(this).Wait(kFadeSeconds).Call([] { IntroManager::Ins->OnLoadIntro(); });
}

Routine IntroVideoController::FadeOut() {
  for (float left = kFadeSeconds; left > 0;) {
    left -= Time::DeltaTime();
    // The curve is read by the time left, so it runs from its end to its start: with 0.25 of the 1
    // second left, it is sampled at 0.25.
    videoPlayer->SetTargetCameraAlpha(SampleCurve(introFaderCurve, left / kFadeSeconds));
    co_yield NextFrame{};
  }
}
