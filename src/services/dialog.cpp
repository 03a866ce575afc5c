/*
 * Plays the opening animation of a panel, from 0.7 of its size to full size.
 */
#include "services/dialog.h"

namespace ORU::Dialog {

void PopUp(SceneObject& panel) {
  constexpr float kStartScale = 0.7f;
  constexpr float kSeconds = 0.2f;
  panel.Show();
  // A tween still running from an earlier opening would compete for the scale.
  Tweens::Kill(panel);
  panel.transform().SetLocalScale(kStartScale);
  Scale(panel, 1.0f, kSeconds).SetEase(Ease::OutBack);
}

}  // namespace ORU::Dialog
