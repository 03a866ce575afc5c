/*
 * Runs a picture card as a full-screen advert. Open freezes the game, sets the close button's
 * click to undo that, and starts Watch, which fills the button as real time passes and then lets
 * it be pressed. `onWatched` thus comes before a click can lead to `onClosed`.
 */
#include "sdk/local_ad_card.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/codecs.h"
#include "engine/media/audio_source.h"
#include "engine/tween/transform_tweens.h"

namespace Sdk {
namespace {

using Engine::Time;

constexpr float kPulseScale = 1.14f;
constexpr float kPulseSeconds = 0.45f;

}  // namespace

void LocalAdCard::Describe(Engine::Fields& fields) {
  fields.Required("_pictures", _pictures);
  fields.Required("_picture", _picture);
  fields.Required("_present", _present);
  fields.Required("_closeFill", _closeFill);
  fields.Required("_closeButton", _closeButton);
  fields.Required("_seconds", _seconds);
  fields.Required("_rewardedSeconds", _rewardedSeconds);
}

void LocalAdCard::Open(bool isRewarded, Engine::Callback onWatched, Engine::Callback onClosed) {
  object().KeepAcrossScenes();
  _picture->SetSprite(Engine::Random::Pick(_pictures));
  _present->SetActive(isRewarded);
  _closeButton->SetInteractable(false);
  // The scale is captured here, before it is set to 0 below, so closing restores the speed the
  // game had rather than 1.
  _closeButton->onClick.Add(this, [this, scale = Time::Scale(), onClosed = std::move(onClosed)] {
    Time::SetScale(scale);
    Engine::AudioSource::UnPauseAll();
    object().Hide();
    object().Destroy();
    onClosed();
  });
  Time::SetScale(0);
  Engine::AudioSource::PauseAll();
  StartRoutine(Watch(isRewarded ? _rewardedSeconds : _seconds, std::move(onWatched)));
}

Engine::Routine LocalAdCard::Watch(float seconds, Engine::Callback onWatched) {
  // Unscaled time is needed because the scale is 0 while the card is open. With 5 seconds, the
  // fill is 0.4 after 2. With 0 the loop is skipped, and so is the division.
  for (float watched = 0; watched < seconds; watched += Time::UnscaledDeltaTime()) {
    _closeFill->SetFillAmount(watched / seconds);
    co_yield Engine::NextFrame();
  }
  // The loop ends without painting the full state, so it is set here.
  _closeFill->SetFillAmount(1);
  _closeButton->SetInteractable(true);
  // The button beckons, for a child who cannot read.
  Engine::Scale(_closeButton, kPulseScale, kPulseSeconds)
      .SetLoops(Engine::kForever, Engine::LoopType::Yoyo)
      .SetRealTime();
  onWatched();
}

}  // namespace Sdk
