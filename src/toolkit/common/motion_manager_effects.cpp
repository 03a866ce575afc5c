/*
 * Plays the ready-made effects on objects and images. One-way effects are a single tween with an
 * ease and a completion callback. Effects that repeat or have several steps go through Run, which
 * shares their Chain and starts RunStep; the completion of each step starts the next. The Effect
 * that Run returns stays the same object throughout, while RunStep keeps putting the running tween
 * into it, so its holder can reach the current step.
 */
#include "toolkit/common/motion_manager.h"

namespace ORU::Common {
namespace {

constexpr float kPopStartScale = 0.1f;
constexpr float kPopSeconds = 0.5f;
constexpr float kBlinkVelocity = 2;
constexpr float kPanelSeconds = 0.4f;
constexpr Vec3 kClockwiseTurn{0, 0, -360};

// Steps of which each is started by the completion of the one before.
struct Chain {
  Owner target;
  // Makers of tweens, not tweens, so that each step starts from the state the step before has
  // left. At least one is needed.
  std::vector<std::function<Tween()>> steps;
  bool loop = false;
  Callback onCycle;
  MotionManager::Effect holder = std::make_shared<MotionManager::TweenerExtra>();
};

// The completion callback holds the chain by shared pointer, which keeps it alive after Run has
// returned.
void RunStep(const std::shared_ptr<const Chain>& chain, std::size_t step) {
  chain->holder->tweener = chain->steps[step]().OnComplete(chain->target, [chain, step] {
    if (step + 1 < chain->steps.size()) return RunStep(chain, step + 1);
    // Starts the next pass first, so the callback already finds that pass's tween in the holder.
    if (chain->loop) RunStep(chain, 0);
    CallIfSet(chain->onCycle);
  });
}

MotionManager::Effect Run(Chain description) {
  const auto chain = std::make_shared<const Chain>(std::move(description));
  RunStep(chain, 0);
  return chain->holder;
}

}  // namespace

Tween MotionManager::AnimShowObject(TransformOf trans, Callback onComplete) const {
  return TweenScale(trans, kPopStartScale, 1.0f, kPopSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete(&*trans, std::move(onComplete));
}

void MotionManager::ScaleBlinkEffect(TransformOf trans, Callback onComplete,
                                     float scaleCoeff) const {
  // The duration is worked out from the scale at the start of the step: 1 to 1.2 at velocity 2
  // takes 0.1 seconds.
  const auto to = [this, trans](float scale) {
    return [=, this] { return TweenScaleVelocity(trans, scale, kBlinkVelocity); };
  };
  Run({&*trans, {to(scaleCoeff), to(1)}, false, std::move(onComplete)});
}

MotionManager::Effect MotionManager::ScaleBlinkEffectTime(TransformOf trans, float scaleTime,
                                                          float scaleValue, bool isLoop,
                                                          Callback onCompleteScale) const {
  // Each way takes the full scaleTime, so a pass lasts twice that.
  const auto to = [=](float scale) { return [=] { return Scale(trans, scale, scaleTime); }; };
  return Run({&*trans, {to(scaleValue), to(1)}, isLoop, std::move(onCompleteScale)});
}

MotionManager::Effect MotionManager::Rotate(TransformOf trans, float timePerSpin,
                                            bool isUsingUnscaleTime) const {
  const auto turn = [=, this] {
    return TweenRotate(trans, kClockwiseTurn, timePerSpin, RotateMode::LocalAxisAdd,
                       isUsingUnscaleTime);
  };
  return Run({&*trans, {turn}, true});
}

MotionManager::Effect MotionManager::BlinkImage(Ref<Image> imageBlink, bool loop, Callback onDone,
                                                float timeBlink, bool isUsingUnscaleTime) const {
  // The first step runs alpha from 0 to 1 and the second back, so a pass lasts twice timeBlink.
  const auto to = [=, this](float alpha) {
    return [=, this] {
      return TweenChangeAlphaImage(imageBlink, 1 - alpha, alpha, timeBlink, isUsingUnscaleTime);
    };
  };
  return Run({imageBlink, {to(1), to(0)}, loop, std::move(onDone)});
}

MotionManager::Effect MotionManager::SwingObj(TransformOf trans, float angle, float time,
                                              bool isLoop, Callback onComplete,
                                              Ease easeType) const {
  // The outer steps cover half the arc in half the time. With `time` 1 a pass lasts 0.5 + 1 + 1 +
  // 1 + 0.5 = 4 seconds.
  const auto to = [=](float z, float seconds) {
    return [=] { return Engine::Rotate(trans, {0, 0, z}, seconds).SetEase(easeType); };
  };
  return Run(
      {&*trans,
       {to(angle, time / 2), to(-angle, time), to(angle, time), to(-angle, time), to(0, time / 2)},
       isLoop,
       std::move(onComplete)});
}

void MotionManager::ScaleOpen(TransformOf panel, Callback onDone) const {
  panel->object().Show();
  TweenScale(panel, 0.0f, 1.0f, kPanelSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete(&*panel, std::move(onDone));
}

void MotionManager::ScaleOff(TransformOf panel, Callback onDone) const {
  TweenScale(panel, 1.0f, 0.0f, kPanelSeconds)
      .SetEase(Ease::InBack)
      .OnComplete(&*panel, [panel, onDone = std::move(onDone)] {
        // The panel is hidden before the callback runs, so the callback may show it again.
        panel->object().Hide();
        CallIfSet(onDone);
      });
}

}  // namespace ORU::Common
