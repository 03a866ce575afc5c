/*
 * Drives three demonstrations of dragging and of movement along a path. The first only initialises
 * two draggable objects, and the second shows a drag's progress as text. The third divides a path
 * into equal steps of its parameter and visits them one key press at a time or as a chain of
 * tweens.
 */
#include "samples/toolkit/drag_demos.h"

#include "toolkit/common/motion_manager.h"

namespace ORU::ActionLib {
namespace {

// The number of steps; with both ends there are 31 points, 0 to 30.
constexpr int kTotalPoint = 30;
// In world units a second.
constexpr float kMoveVelocity = 15;

}  // namespace

void DemoDragObject::Describe(Fields& fields) {
  fields.Required("dragObject0", _dragObject0);
  fields.Required("dragObject1", _dragObject1);
}

void DemoDragObject::Start() {
  _dragObject0->Init();
  _dragObject1->Init();
}

void DragFollowPathDemo::Describe(Fields& fields) {
  fields.Required("DragFollowPath", _dragFollowPath);
  fields.Required("progressText", _progressText);
}

void DragFollowPathDemo::Awake() {
  // Subscribed in Awake, ahead of the Init call in Start, so that progress reported from there on
  // reaches the text. A progress of 0.125 shows as 12.5%.
  _dragFollowPath->OnProgress.Add(this, [this](float progress) {
    _progressText->SetText(fmt::format("Progress: {:g}%", progress * 100));
  });
}

void DragFollowPathDemo::Update() {
  if (Input::KeyWentDown('R')) _dragFollowPath->Reset();
}

void MoveFollowPathDemo::Describe(Fields& fields) {
  fields.Required("trans", _trans);
  fields.Required("path", _path);
}

void MoveFollowPathDemo::Update() {
  if (Input::KeyWentDown('A')) {
    _tween.Kill();
    _trans->SetPosition(PointAt(_count));
    // Point 30 is followed by 0. The other keys leave this count alone, so A goes on from its own
    // last point, not from where a tween stopped.
    _count = (_count + 1) % (kTotalPoint + 1);
  }
  if (Input::KeyWentDown('M')) {
    _tween.Kill();
    MoveFrom(0);
  }
  if (Input::KeyWentDown('S')) _tween.Kill();
}

Vec3 MoveFollowPathDemo::PointAt(int point) const {
  // The cast comes before the division, which would otherwise give 0 for each point below 30.
  // Point 15 gives 0.5.
  return _path->GetPos(static_cast<float>(point) / kTotalPoint);
}

// Moves over one segment and, on completion, calls itself for the next. The last segment runs from
// 29 to 30, and the call with 30 ends the chain. `_tween` is replaced each time, so the keys act
// on the segment now running.
void MoveFollowPathDemo::MoveFrom(int point) {
  if (point >= kTotalPoint) return;
  _tween = Common::MotionManager::Instance()
               .TweenMoveVelocity(_trans, PointAt(point), PointAt(point + 1), kMoveVelocity,
                                  /*isLocal=*/false)
               .OnComplete(this, [this, point] { MoveFrom(point + 1); });
}

}  // namespace ORU::ActionLib
