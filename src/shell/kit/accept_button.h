#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

// The confirm button that the levels share. Child 1 is the button, and its child 0 the glow.
class AcceptButton : public Component {
 public:
  // Shared by all confirm buttons, and emptied when any of them is destroyed.
  static inline StaticEvent<> onClickAcceptButton;

  // Makes `callback` the only listener; an empty one changes nothing.
  static void SetClickAccept(Callback callback);

  // Swings in, then wobbles until it is tapped.
  void ShowAcceptButton();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { onClickAcceptButton.Clear(); }

 private:
  Tween TurnTo(float degrees, float seconds);
  void Wobble();
  void OnClick();

  Ref<Button> _acceptButton;
  Ref<ParticleSystem> _itemGlowingVFX;
  bool _allowClickAccept = false;
};
