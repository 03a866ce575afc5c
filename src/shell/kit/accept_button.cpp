/*
 * Swings a confirm button into view, lets it wobble, and on a tap notifies the shared listener and
 * hides it again. One flag refuses taps during the swing, and the swing's completion both sets it
 * and starts the wobble.
 */
#include "shell/kit/accept_button.h"

#include "shell/audio/audio_manager.h"

namespace {

constexpr float kEntryAngle = -90;
constexpr float kEntrySeconds = 0.5f;
constexpr float kWobbleAngle = 5;
constexpr float kWobbleSeconds = 1.5f;

}  // namespace

void AcceptButton::SetClickAccept(Callback callback) {
  if (callback) onClickAcceptButton.Set(nullptr, std::move(callback));
}

void AcceptButton::Awake() {
  const Ref<SceneObject> button = object().Child(1);
  _acceptButton = button->GetComponent<Button>();
  _itemGlowingVFX = button->Child(0)->GetComponent<ParticleSystem>();
}

void AcceptButton::Start() {
  _allowClickAccept = true;
  _acceptButton->onClick.Add(this, &AcceptButton::OnClick);
}

void AcceptButton::ShowAcceptButton() {
  _allowClickAccept = false;
  // Ends a wobble left from an earlier showing, which would otherwise pull against the swing.
  Tweens::Kill(transform());
  object().Show();
  _itemGlowingVFX->Stop();
  _itemGlowingVFX->Play();

  transform().SetEulerAngles({0, 0, kEntryAngle});
  TurnTo(0, kEntrySeconds).OnComplete(this, [this] {
    _allowClickAccept = true;
    Wobble();
  });
}

Tween AcceptButton::TurnTo(float degrees, float seconds) {
  return Rotate(this, {0, 0, degrees}, seconds);
}

// Turns to -5 degrees and then to 5, in 1.5 seconds each, and starts over on completion. The
// transform is set as the sequence's target so that ShowAcceptButton can find and kill it.
void AcceptButton::Wobble() {
  Sequence(this)
      .Append(TurnTo(-kWobbleAngle, kWobbleSeconds))
      .Append(TurnTo(kWobbleAngle, kWobbleSeconds))
      .SetTarget(&transform())
      .OnComplete(this, [this] { Wobble(); });
}

void AcceptButton::OnClick() {
  if (!_allowClickAccept) return;
  onClickAcceptButton.Raise();
  object().Hide();
  _itemGlowingVFX->Stop();
  AudioManager::PlayAcceptButton();
}
