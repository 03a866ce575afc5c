/*
 * Shows a pointing hand after a spell without new touches and takes it away at the next touch, in
 * a loop. Each StartPointer packs its display into a callback. StartHint hands that to
 * WaitUserNoReact, which calls it after the wait and starts WaitClick, which hides the hand and
 * passes the same callback back to StartHint. The hand's place is set on _pointerTrans and the
 * bobbing on _imageTrans, so following and bobbing can run together.
 */
#include "toolkit/tutorial/tutorial_manager.h"

#include "toolkit/common/delay_call_master.h"
#include "toolkit/common/load_source.h"
#include "toolkit/common/master.h"

namespace ORU::Tutorial {
namespace {

// In canvas units.
constexpr Vec2 kBobOffset{100, -100};
constexpr float kBobHalfTime = 0.5f;
// In world units a second.
constexpr float kSlideSpeed = 2.7f;

// Counts touches that start in this frame; a finger that is merely held or moved does not reset
// the idle time.
bool TouchBegan() {
  return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

}  // namespace

TutorialManager& TutorialManager::Instance() {
  if (!_instance) {
    _instance = Instantiate(Common::LoadSource::LoadObject<Template>(kResourceName))
                    ->GetComponent<TutorialManager>();
    _instance->AttachCanvas();
    _instance->HidePointer();
  }
  return *_instance;
}

void TutorialManager::Describe(Fields& fields) {
  fields.Required("pointerTrans", _pointerTrans);
  fields.Required("imageTrans", _imageTrans);
  fields.Optional("sortingLayer", _sortingLayer);
  fields.Optional("orderInLayer", _orderInLayer);
  fields.Optional("noReactTime", _noReactTime);
}

void TutorialManager::Awake() { Scenes::onLoaded.Add(this, &TutorialManager::AttachCanvas); }

void TutorialManager::AttachCanvas() {
  Common::Master::AttachCanvas(object(), _sortingLayer, _orderInLayer);
}

void TutorialManager::StartPointer(Vec3 pos, bool isRight) {
  StartHint([=, this] {
    ShowPointer(pos, isRight);
    Bob();
  });
}

void TutorialManager::StartPointer(TransformOf target, bool isRight) {
  // Held as a Ref because the callback runs after the wait and again after later touches, by when
  // the target may be gone.
  StartHint([this, followed = Ref(&*target), isRight] {
    if (!followed) return;
    ShowPointer(followed->Position(), isRight);
    Bob();
    _follow = StartRoutine(Follow(followed));
  });
}

void TutorialManager::StartPointer(Vec3 startPos, Vec3 endPos, bool isRight) {
  StartHint([=, this] {
    ShowPointer(startPos, isRight);
    // A slide over no distance would last 0 seconds and be repeated for ever.
    if (startPos != endPos) SlideTo(endPos).SetLoops(kForever);
  });
}

void TutorialManager::Stop() {
  StartRoutine(Common::DelayCallMaster::WaitForEndOfFrame([this] {
    // WaitClick has no handle of its own, so a hint that is showing can be ended only by stopping
    // all routines.
    StopAllRoutines();
    HidePointer();
  }));
}

void TutorialManager::StartHint(Callback show) {
  // Cancels a hint that is still waiting. One already showing has moved on to WaitClick, which
  // this does not reach.
  _waitUserNoReactCorou.Stop();
  _waitUserNoReactCorou = StartRoutine(WaitUserNoReact(std::move(show)));
}

Routine TutorialManager::WaitUserNoReact(Callback show) {
  for (float idle = 0;;) {
    // Unscaled time, so the wait also runs while the game's time is slowed or stopped.
    idle = TouchBegan() ? 0 : idle + Time::UnscaledDeltaTime();
    if (idle > _noReactTime) break;
    co_yield NextFrame();
  }
  show();
  StartRoutine(WaitClick(show));
}

Routine TutorialManager::WaitClick(Callback show) {
  while (!TouchBegan()) co_yield NextFrame();
  HidePointer();
  StartHint(show);
}

Routine TutorialManager::Follow(Ref<Transform> target) {
  while (target) {
    _pointerTrans->SetPosition(target->Position());
    co_yield NextFrame();
  }
  HidePointer();
}

void TutorialManager::ShowPointer(Vec3 position, bool isRight) {
  HidePointer();
  _pointerTrans->object().Show();
  _pointerTrans->SetPosition(position);
  _pointerTrans->SetLocalScale({isRight ? 1 : -1, 1, 1});
  // A bob that was cut short leaves the image off its place, and a slide does not set it.
  _imageTrans->SetAnchoredPosition({0, 0});
}

Tween TutorialManager::SlideTo(Vec3 position) {
  // The speed is the same for every distance: 5.4 units take 2 seconds.
  const float seconds = glm::distance(_pointerTrans->Position(), position) / kSlideSpeed;
  return Move(_pointerTrans, position, seconds).SetEase(Ease::Linear);
}

void TutorialManager::Bob() {
  // The image starts at the offset and swings to its place and back, so a full tap takes 1 second.
  _imageTrans->SetAnchoredPosition(kBobOffset);
  AnchorMove(_imageTrans, {0, 0}, kBobHalfTime)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo)
      .SetRealTime();
}

void TutorialManager::HidePointer() {
  _follow.Stop();
  Tweens::Kill(_imageTrans);
  Tweens::Kill(_pointerTrans);
  _pointerTrans->object().Hide();
}

}  // namespace ORU::Tutorial
