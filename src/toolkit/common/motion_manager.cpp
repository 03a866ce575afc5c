#include "toolkit/common/motion_manager.h"

#include "engine/core/rich_text.h"
#include "toolkit/common/load_source.h"

namespace ORU::Common {
namespace {

constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 50;

}  // namespace

const MotionManager& MotionManager::Instance() {
  auto& instance = PerRun<std::shared_ptr<const MotionManager>>();
  if (instance) return *instance;

  Tweens::Reserve(kTweenCapacity + kSequenceCapacity);
  instance = LoadSource::LoadObject<MotionManager>(kResourceName);
  if (instance) return *instance;
  Log::Error("The settings asset '{}' has to be created among the resources", kResourceName);
  return PerRun<MotionManager>();
}

Tween MotionManager::TweenDelay(float delayTime, Callback callback, bool isUsingUnscaleTime) const {
  return Delay(nullptr, delayTime, [callback = std::move(callback)] { CallIfSet(callback); })
      .SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenFillImageTime(Ref<Image> image, float to, float duration,
                                        bool isUsingUnscaleTime) const {
  return Fill(image, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenFillImageTime(Ref<Image> image, float start, float to, float duration,
                                        bool isUsingUnscaleTime) const {
  image->SetFillAmount(start);
  return TweenFillImageTime(image, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenFillImageVelocity(Ref<Image> image, float to, float velocity,
                                            bool isUsingUnscaleTime) const {
  return TweenFillImageTime(image, to, glm::distance(image->FillAmount(), to) / velocity,
                            isUsingUnscaleTime);
}

Tween MotionManager::TweenFillImageVelocity(Ref<Image> image, float start, float to, float velocity,
                                            bool isUsingUnscaleTime) const {
  image->SetFillAmount(start);
  return TweenFillImageVelocity(image, to, velocity, isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaImage(Ref<Image> image, float to, float duration,
                                           bool isUsingUnscaleTime) const {
  return Fade(image, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaImage(Ref<Image> image, float start, float to, float duration,
                                           bool isUsingUnscaleTime) const {
  image->SetAlpha(start);
  return TweenChangeAlphaImage(image, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenColorImage(Ref<Image> image, Color to, float duration,
                                     bool isUsingUnscaleTime) const {
  return Tint(image, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenColorImage(Ref<Image> image, Color start, Color to, float duration,
                                     bool isUsingUnscaleTime) const {
  image->SetColor(start);
  return TweenColorImage(image, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaText(Ref<Text> text, float to, float duration,
                                          bool isUsingUnscaleTime) const {
  return Fade(text, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaText(Ref<Text> text, float start, float to, float duration,
                                          bool isUsingUnscaleTime) const {
  text->SetAlpha(start);
  return TweenChangeAlphaText(text, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenerColorText(Ref<Text> text, Color to, float duration,
                                      bool isUsingUnscaleTime) const {
  return Tint(text, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenerColorText(Ref<Text> text, Color start, Color to, float duration,
                                      bool isUsingUnscaleTime) const {
  text->SetColor(start);
  return TweenerColorText(text, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaCanvasGroup(Ref<CanvasGroup> cvg, float to, float duration,
                                                 bool isUsingUnscaleTime) const {
  return Fade(cvg, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaCanvasGroup(Ref<CanvasGroup> cvg, float start, float to,
                                                 float duration, bool isUsingUnscaleTime) const {
  cvg->SetAlpha(start);
  return TweenChangeAlphaCanvasGroup(cvg, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaSpriteRend(Ref<SpriteRenderer> spriteRend, float to,
                                                float duration, bool isUsingUnscaleTime) const {
  return Fade(spriteRend, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenChangeAlphaSpriteRend(Ref<SpriteRenderer> spriteRend, float start,
                                                float to, float duration,
                                                bool isUsingUnscaleTime) const {
  spriteRend->SetAlpha(start);
  return TweenChangeAlphaSpriteRend(spriteRend, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenColorSpriteRend(Ref<SpriteRenderer> spriteRend, Color start, Color to,
                                          float duration, bool isUsingUnscaleTime) const {
  spriteRend->SetColor(start);
  return Tint(spriteRend, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenRunTextTime(Ref<Text> text, const std::string& st, float duration,
                                      bool isUsingUnscaleTime) const {
  return Type(text, st, duration).SetEase(Ease::Linear).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenRunTextVelocity(Ref<Text> text, const std::string& st,
                                          float secondPerLetter, bool isUsingUnscaleTime) const {
  // Tags count too.
  float duration = 0;
  for (std::string_view rest = st; !rest.empty(); TakeLetter(rest)) duration += secondPerLetter;
  return TweenRunTextTime(text, st, duration, isUsingUnscaleTime);
}

}  // namespace ORU::Common
