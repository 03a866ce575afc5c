/*
 * Lets the player finish a snowball by dragging it. ShowBall rolls the picture in and later opens
 * dragging; each drag movement then turns and grows the picture a step, so its own rotation is the
 * only record of progress. At the finishing angle the ball closes itself to drags and, after a
 * pause, reports to Level8_Controller through Ins, which must be set by then.
 */
#include "levels/level8/make_snow_bigger.h"

#include "levels/level8/level8_controller.h"
#include "toolkit/common/master.h"

namespace Level8 {
namespace {

constexpr float kRollSeconds = 2;
// Drags count a little before the ball stops, so that an eager child is not ignored.
constexpr float kAllowDragAfter = 1.5f;
constexpr float kSettleAngle = 5;
constexpr float kSettleOutSeconds = 0.08f;
constexpr float kSettleBackSeconds = 0.1f;
// A step from just below this angle still ends short of a full circle: from 339 a drag aims at
// 359. Past 360 the angle would read back small and the turning would start again.
constexpr float kFinishedAngle = 340;
constexpr float kTurnPerDrag = 20;
constexpr float kGrowthPerDrag = 0.017f;
constexpr float kDragTweenSeconds = 0.2f;
constexpr float kHandOverSeconds = 2;

}  // namespace

void MakeSnowBigger::Describe(Fields& fields) {
  fields.Required("_eventTrigger", _eventTrigger);
  fields.Required("_snowImage", _snowImage);
}

void MakeSnowBigger::Start() {
  using ORU::Common::Master::AddEventTriggerListener;
  AddEventTriggerListener(_eventTrigger, EventTriggerType::Drag, this, &MakeSnowBigger::OnDrag);
  AddEventTriggerListener(_eventTrigger, EventTriggerType::EndDrag, this,
                          &MakeSnowBigger::OnEndDrag);
  _allowedDrag = _isDrag = _isDone = false;
}

void MakeSnowBigger::ShowBall(Ref<SceneObject> snowBall) {
  const Vec3 rest = transform().Position();
  transform().SetPosition({snowBall->transform().Position().x, rest.y, rest.z});
  object().Show();
  MoveX(this, 0, kRollSeconds).SetEase(Ease::Linear);
  Sequence(this)
      .Append(Rotate(_snowImage, {0, 0, 360}, kRollSeconds, RotateMode::Beyond360)
                  .SetEase(Ease::Linear))
      .Append(Rotate(_snowImage, {0, 0, kSettleAngle}, kSettleOutSeconds).SetEase(Ease::Linear))
      .Append(Rotate(_snowImage, {0, 0, 0}, kSettleBackSeconds).SetEase(Ease::Linear));
  Sequence(this).Wait(kAllowDragAfter).Call([this] { _allowedDrag = true; });
}

void MakeSnowBigger::OnDrag() {
  if (!_allowedDrag) return;
  const Vec3 angles = _snowImage->LocalEulerAngles();
  if (angles.z < kFinishedAngle) {
    _isDrag = true;
    LocalRotate(_snowImage, angles + Vec3(0, 0, kTurnPerDrag), kDragTweenSeconds);
    Scale(_snowImage, _snowImage->LocalScale() + kGrowthPerDrag, kDragTweenSeconds);
    return;
  }
  // Closed before the delayed call is queued, so that later drag events return at the first check
  // and the ball is reported once.
  _allowedDrag = _isDrag = false;
  _isDone = true;
  Delay(this, kHandOverSeconds, [] { Level8_Controller::Ins->MakeSnowBallBigger(); });
}

void MakeSnowBigger::OnEndDrag() {
  if (_allowedDrag) _isDrag = false;
}

}  // namespace Level8
