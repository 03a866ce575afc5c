#pragma once

#include <memory>
#include <string>

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace ORU::Common {

// The toolkit's front to the tweens. Each operation starts one and gives its handle, to which the
// caller can add an ease, loops or a callback. A form with `start` sets that value first; one with
// `velocity` takes as long as the distance needs.
class MotionManager {
 public:
  static constexpr const char* kResourceName = "Motion manager";

  // While the settings asset is missing, each use logs an error but still works.
  static const MotionManager& Instance();
  void Describe(Fields&) {}

  Tween TweenDelay(float delayTime, Callback callback, bool isUsingUnscaleTime = false) const;
  // Without its completion callback.
  void KillTween(const Tween& tween) const { tween.Kill(); }
  void KillAllTween() const { Tweens::KillAll(); }

  // Fills, fades, colours and typed text.
  Tween TweenFillImageTime(Ref<Image> image, float to, float duration,
                           bool isUsingUnscaleTime = false) const;
  Tween TweenFillImageTime(Ref<Image> image, float start, float to, float duration,
                           bool isUsingUnscaleTime = false) const;
  Tween TweenFillImageVelocity(Ref<Image> image, float to, float velocity,
                               bool isUsingUnscaleTime = false) const;
  Tween TweenFillImageVelocity(Ref<Image> image, float start, float to, float velocity,
                               bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaImage(Ref<Image> image, float to, float duration,
                              bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaImage(Ref<Image> image, float start, float to, float duration,
                              bool isUsingUnscaleTime = false) const;
  Tween TweenColorImage(Ref<Image> image, Color to, float duration,
                        bool isUsingUnscaleTime = false) const;
  Tween TweenColorImage(Ref<Image> image, Color start, Color to, float duration,
                        bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaText(Ref<Text> text, float to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaText(Ref<Text> text, float start, float to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenerColorText(Ref<Text> text, Color to, float duration,
                         bool isUsingUnscaleTime = false) const;
  Tween TweenerColorText(Ref<Text> text, Color start, Color to, float duration,
                         bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaCanvasGroup(Ref<CanvasGroup> cvg, float to, float duration,
                                    bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaCanvasGroup(Ref<CanvasGroup> cvg, float start, float to, float duration,
                                    bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaSpriteRend(Ref<SpriteRenderer> spriteRend, float to, float duration,
                                   bool isUsingUnscaleTime = false) const;
  Tween TweenChangeAlphaSpriteRend(Ref<SpriteRenderer> spriteRend, float start, float to,
                                   float duration, bool isUsingUnscaleTime = false) const;
  Tween TweenColorSpriteRend(Ref<SpriteRenderer> spriteRend, Color start, Color to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenRunTextTime(Ref<Text> text, const std::string& st, float duration,
                         bool isUsingUnscaleTime = false) const;
  Tween TweenRunTextVelocity(Ref<Text> text, const std::string& st, float secondPerLetter,
                             bool isUsingUnscaleTime = false) const;

  // Scales and sizes.
  Tween TweenScaleTime(TransformOf trans, Vec3 to, float duration,
                       bool isUsingUnscaleTime = false) const;
  Tween TweenScaleTime(TransformOf trans, Vec3 start, Vec3 to, float duration,
                       bool isUsingUnscaleTime = false) const;
  Tween TweenScaleY(TransformOf trans, float to, float duration,
                    bool isUsingUnscaleTime = false) const;
  Tween TweenScaleY(TransformOf trans, float start, float to, float duration,
                    bool isUsingUnscaleTime = false) const;
  Tween TweenScale(TransformOf trans, float to, float duration,
                   bool isUsingUnscaleTime = false) const;
  Tween TweenScale(TransformOf trans, float start, float to, float duration,
                   bool isUsingUnscaleTime = false) const;
  Tween TweenScaleVelocity(TransformOf trans, float to, float velocity,
                           bool isUsingUnscaleTime = false) const;
  Tween TweenScaleVelocity(TransformOf trans, float start, float to, float velocity,
                           bool isUsingUnscaleTime = false) const;
  Tween TweenSizeDelta(TransformOf rectTrans, Vec2 to, float duration,
                       bool isUsingUnscaleTime = false) const;
  Tween TweenSizeDelta(TransformOf rectTrans, Vec2 start, Vec2 to, float duration,
                       bool isUsingUnscaleTime = false) const;
  Tween TweenSizeDeltaY(TransformOf rectTrans, float to, float duration,
                        bool isUsingUnscaleTime = false) const;
  Tween TweenOrthoCameraSize(Ref<Camera> cam, float to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenOrthoCameraSizeVelocity(Ref<Camera> cam, float to, float velocity,
                                     bool isUsingUnscaleTime = false) const;

  // Moves and turns. A jump's `start` is always a world position; a turn's is always local.
  Tween TweenMoveTime(TransformOf trans, Vec3 to, float duration, bool isLocal = true,
                      bool isUsingUnscaleTime = false) const;
  Tween TweenMoveTime(TransformOf trans, Vec3 start, Vec3 to, float duration, bool isLocal = true,
                      bool isUsingUnscaleTime = false) const;
  Tween TweenMoveVelocity(TransformOf trans, Vec3 to, float velocity, bool isLocal = true,
                          bool isUsingUnscaleTime = false) const;
  Tween TweenMoveVelocity(TransformOf trans, Vec3 start, Vec3 to, float velocity,
                          bool isLocal = true, bool isUsingUnscaleTime = false) const;
  Tween TweenMoveVelocityX(TransformOf trans, float to, float velocity, bool isLocal = true,
                           bool isUsingUnscaleTime = false) const;
  Tween TweenMoveVelocityX(TransformOf trans, float start, float to, float velocity,
                           bool isLocal = true, bool isUsingUnscaleTime = false) const;
  Tween TweenMoveVelocityY(TransformOf trans, float to, float velocity, bool isLocal = true,
                           bool isUsingUnscaleTime = false) const;
  Tween TweenMoveVelocityY(TransformOf trans, float start, float to, float velocity,
                           bool isLocal = true, bool isUsingUnscaleTime = false) const;
  Tween TweenJumpTime(TransformOf trans, Vec3 to, float jumpPower, int numJump, float duration,
                      bool isLocal = true, bool isUsingUnscaleTime = false) const;
  Tween TweenJumpTime(TransformOf trans, Vec3 start, Vec3 to, float jumpPower, int numJump,
                      float duration, bool isLocal = true, bool isUsingUnscaleTime = false) const;
  Tween TweenJumpVelocity(TransformOf trans, Vec3 start, Vec3 to, float jumpPower, int numJump,
                          float velocity, bool isLocal = true,
                          bool isUsingUnscaleTime = false) const;
  Tween TweenRotate(TransformOf trans, Vec3 to, float duration, RotateMode mode,
                    bool isUsingUnscaleTime = false) const;
  Tween TweenRotate(TransformOf trans, Vec3 start, Vec3 to, float duration, RotateMode mode,
                    bool isUsingUnscaleTime = false) const;
  Tween TweenShake(TransformOf trans, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool snapping = false, bool fadeOut = true,
                   bool isUsingUnscaleTime = false) const;

  // Anchored positions.
  Tween TweenMoveAnchorTime(TransformOf rectTrans, Vec2 to, float duration,
                            bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorTime(TransformOf rectTrans, Vec2 start, Vec2 to, float duration,
                            bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorVelocity(TransformOf rectTrans, Vec2 to, float velocity,
                                bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorVelocity(TransformOf rectTrans, Vec2 start, Vec2 to, float velocity,
                                bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorTimeX(TransformOf rectTrans, float to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorTimeX(TransformOf rectTrans, float start, float to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorVelocityX(TransformOf rectTrans, float to, float velocity,
                                 bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorVelocityX(TransformOf rectTrans, float start, float to, float velocity,
                                 bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorTimeY(TransformOf rectTrans, float to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorTimeY(TransformOf rectTrans, float start, float to, float duration,
                             bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorVelocityY(TransformOf rectTrans, float to, float velocity,
                                 bool isUsingUnscaleTime = false) const;
  Tween TweenMoveAnchorVelocityY(TransformOf rectTrans, float start, float to, float velocity,
                                 bool isUsingUnscaleTime = false) const;

  // Effects made of several steps. Killing the step that is running ends the effect; a looping one
  // calls back after every cycle.
  struct TweenerExtra {
    Tween tweener;
  };
  using Effect = std::shared_ptr<TweenerExtra>;

  Tween AnimShowObject(TransformOf trans, Callback onComplete = {}) const;
  void ScaleBlinkEffect(TransformOf trans, Callback onComplete = {}, float scaleCoeff = 1.2f) const;
  Effect ScaleBlinkEffectTime(TransformOf trans, float scaleTime, float scaleValue,
                              bool isLoop = false, Callback onCompleteScale = {}) const;
  Effect Rotate(TransformOf trans, float timePerSpin, bool isUsingUnscaleTime = false) const;
  Effect BlinkImage(Ref<Image> imageBlink, bool loop = true, Callback onDone = {},
                    float timeBlink = 0.5f, bool isUsingUnscaleTime = false) const;
  Effect SwingObj(TransformOf trans, float angle = 15, float time = 2, bool isLoop = true,
                  Callback onComplete = {}, Ease easeType = Ease::Linear) const;
  void ScaleOpen(TransformOf panel, Callback onDone = {}) const;
  void ScaleOff(TransformOf panel, Callback onDone = {}) const;
};

}  // namespace ORU::Common
