/*
 * Starts single tweens on transforms and cameras. A method with a `start` has it written to the
 * object at once, and the tween then runs from there. A velocity becomes a duration by dividing
 * the distance to cover by it, so it must be above zero. Where that distance is read from the
 * object, the start has to be written first. Each path ends in an engine tween that gets the time
 * flag through SetRealTime and is returned, so the caller can still add an ease or a callback.
 */
#include "toolkit/common/motion_manager.h"

namespace ORU::Common {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// Changes its own copy of the vector, so the caller's value stays as it was.
template <class Vector>
Vector With(Vector vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

// Reads in the same space that Place writes. The move methods need the two to agree, or a distance
// would be measured between two coordinate systems.
Vec3 PlaceOf(TransformOf trans, bool isLocal) {
  return isLocal ? trans->LocalPosition() : trans->Position();
}

void Place(TransformOf trans, Vec3 position, bool isLocal) {
  isLocal ? trans->SetLocalPosition(position) : trans->SetPosition(position);
}

// Reads the position and writes it back whole, which keeps the other axis.
void SetAnchored(RectTransform& rect, int axis, float value) {
  rect.SetAnchoredPosition(With(rect.AnchoredPosition(), axis, value));
}

}  // namespace

Tween MotionManager::TweenScaleTime(TransformOf trans, Vec3 to, float duration,
                                    bool isUsingUnscaleTime) const {
  return Scale(trans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenScaleTime(TransformOf trans, Vec3 start, Vec3 to, float duration,
                                    bool isUsingUnscaleTime) const {
  // Takes effect during this call, not at the tween's first update, so the object is not drawn at
  // its old scale before the tween begins.
  trans->SetLocalScale(start);
  return TweenScaleTime(trans, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenScaleY(TransformOf trans, float to, float duration,
                                 bool isUsingUnscaleTime) const {
  // The tween covers all three axes, and x and z get their values at this call as targets: a scale
  // of (2, 1, 1) with `to` 0 aims at (2, 0, 1).
  return TweenScaleTime(trans, With(trans->LocalScale(), kY, to), duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenScaleY(TransformOf trans, float start, float to, float duration,
                                 bool isUsingUnscaleTime) const {
  trans->SetLocalScale(With(trans->LocalScale(), kY, start));
  return TweenScaleY(trans, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenScale(TransformOf trans, float to, float duration,
                                bool isUsingUnscaleTime) const {
  return TweenScaleTime(trans, Vec3(to), duration, isUsingUnscaleTime);
}

// The type of the last argument tells the two overloads apart: three floats are start, end and
// duration, while two floats and a bool are end, duration and time flag.
Tween MotionManager::TweenScale(TransformOf trans, float start, float to, float duration,
                                bool isUsingUnscaleTime) const {
  trans->SetLocalScale(start);
  return TweenScale(trans, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenScaleVelocity(TransformOf trans, float to, float velocity,
                                        bool isUsingUnscaleTime) const {
  // Only x is measured, which suits an evenly scaled object. From (1, 4, 1) to 2 at velocity 2
  // takes 1 / 2 = 0.5 seconds, although y has twice as far to go.
  return TweenScale(trans, to, glm::distance(trans->LocalScale().x, to) / velocity,
                    isUsingUnscaleTime);
}

Tween MotionManager::TweenScaleVelocity(TransformOf trans, float start, float to, float velocity,
                                        bool isUsingUnscaleTime) const {
  // Has to come first, as the duration is measured from the scale set here: 0 to 1 at velocity 2
  // gives 0.5 seconds.
  trans->SetLocalScale(start);
  return TweenScaleVelocity(trans, to, velocity, isUsingUnscaleTime);
}

Tween MotionManager::TweenSizeDelta(TransformOf rectTrans, Vec2 to, float duration,
                                    bool isUsingUnscaleTime) const {
  return Resize(rectTrans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenSizeDelta(TransformOf rectTrans, Vec2 start, Vec2 to, float duration,
                                    bool isUsingUnscaleTime) const {
  rectTrans->rect().SetSizeDelta(start);
  return TweenSizeDelta(rectTrans, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenSizeDeltaY(TransformOf rectTrans, float to, float duration,
                                     bool isUsingUnscaleTime) const {
  // The present x goes into the target unchanged, so only y is resized.
  return TweenSizeDelta(rectTrans, Vec2(rectTrans->rect().SizeDelta().x, to), duration,
                        isUsingUnscaleTime);
}

Tween MotionManager::TweenOrthoCameraSize(Ref<Camera> cam, float to, float duration,
                                          bool isUsingUnscaleTime) const {
  return TweenProperty(*cam, &Camera::OrthographicSize, &Camera::SetOrthographicSize, to, duration)
      .SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenOrthoCameraSizeVelocity(Ref<Camera> cam, float to, float velocity,
                                                  bool isUsingUnscaleTime) const {
  // The velocity is in units of orthographic size per second: 5 to 8 at 1.5 takes 2 seconds.
  return TweenOrthoCameraSize(cam, to, glm::distance(cam->OrthographicSize(), to) / velocity,
                              isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveTime(TransformOf trans, Vec3 to, float duration, bool isLocal,
                                   bool isUsingUnscaleTime) const {
  // The choice compiles only while both names stand for a single function of the same type.
  // Default arguments do not reach through it either, so each argument has to be passed.
  return (isLocal ? LocalMove : Move)(trans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveTime(TransformOf trans, Vec3 start, Vec3 to, float duration,
                                   bool isLocal, bool isUsingUnscaleTime) const {
  Place(trans, start, isLocal);
  return TweenMoveTime(trans, to, duration, isLocal, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveVelocity(TransformOf trans, Vec3 to, float velocity, bool isLocal,
                                       bool isUsingUnscaleTime) const {
  // Straight-line distance in the chosen space: (0, 0, 0) to (3, 4, 0) is 5, which at velocity 10
  // takes 0.5 seconds.
  return TweenMoveTime(trans, to, glm::distance(PlaceOf(trans, isLocal), to) / velocity, isLocal,
                       isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveVelocity(TransformOf trans, Vec3 start, Vec3 to, float velocity,
                                       bool isLocal, bool isUsingUnscaleTime) const {
  // Moves the object before the call below reads its position; in the other order the duration
  // would fit the old place.
  Place(trans, start, isLocal);
  return TweenMoveVelocity(trans, to, velocity, isLocal, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveVelocityX(TransformOf trans, float to, float velocity, bool isLocal,
                                        bool isUsingUnscaleTime) const {
  // Distance along x alone, since this tween leaves y and z out. It serves both directions, as
  // glm::distance is never negative: 4 to 1 at velocity 2 takes 1.5 seconds.
  const float duration = glm::distance(PlaceOf(trans, isLocal).x, to) / velocity;
  return (isLocal ? LocalMoveX : MoveX)(trans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveVelocityX(TransformOf trans, float start, float to, float velocity,
                                        bool isLocal, bool isUsingUnscaleTime) const {
  // The y and z are read in the same space they are written back to, so the object shifts along x
  // only.
  Place(trans, With(PlaceOf(trans, isLocal), kX, start), isLocal);
  return TweenMoveVelocityX(trans, to, velocity, isLocal, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveVelocityY(TransformOf trans, float to, float velocity, bool isLocal,
                                        bool isUsingUnscaleTime) const {
  const float duration = glm::distance(PlaceOf(trans, isLocal).y, to) / velocity;
  return (isLocal ? LocalMoveY : MoveY)(trans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveVelocityY(TransformOf trans, float start, float to, float velocity,
                                        bool isLocal, bool isUsingUnscaleTime) const {
  Place(trans, With(PlaceOf(trans, isLocal), kY, start), isLocal);
  return TweenMoveVelocityY(trans, to, velocity, isLocal, isUsingUnscaleTime);
}

Tween MotionManager::TweenJumpTime(TransformOf trans, Vec3 to, float jumpPower, int numJump,
                                   float duration, bool isLocal, bool isUsingUnscaleTime) const {
  return (isLocal ? LocalJump : Jump)(trans, to, jumpPower, numJump, duration)
      .SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenJumpTime(TransformOf trans, Vec3 start, Vec3 to, float jumpPower,
                                   int numJump, float duration, bool isLocal,
                                   bool isUsingUnscaleTime) const {
  trans->SetPosition(start);
  return TweenJumpTime(trans, to, jumpPower, numJump, duration, isLocal, isUsingUnscaleTime);
}

Tween MotionManager::TweenJumpVelocity(TransformOf trans, Vec3 start, Vec3 to, float jumpPower,
                                       int numJump, float velocity, bool isLocal,
                                       bool isUsingUnscaleTime) const {
  // The velocity counts along the straight line, whatever the height and number of jumps: 10 units
  // at velocity 5 take 2 seconds, with one jump or with three.
  return TweenJumpTime(trans, start, to, jumpPower, numJump, glm::distance(start, to) / velocity,
                       isLocal, isUsingUnscaleTime);
}

Tween MotionManager::TweenRotate(TransformOf trans, Vec3 to, float duration, RotateMode mode,
                                 bool isUsingUnscaleTime) const {
  // The namespace is needed because MotionManager has a Rotate of its own, which would hide the
  // engine's function here.
  return Engine::Rotate(trans, to, duration, mode).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenRotate(TransformOf trans, Vec3 start, Vec3 to, float duration,
                                 RotateMode mode, bool isUsingUnscaleTime) const {
  trans->SetLocalEulerAngles(start);
  return TweenRotate(trans, to, duration, mode, isUsingUnscaleTime);
}

Tween MotionManager::TweenShake(TransformOf trans, float duration, float strength, int vibrato,
                                float randomness, bool snapping, bool fadeOut,
                                bool isUsingUnscaleTime) const {
  return ShakePosition(trans, duration, strength, vibrato, randomness, snapping, fadeOut)
      .SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorTime(TransformOf rectTrans, Vec2 to, float duration,
                                         bool isUsingUnscaleTime) const {
  return AnchorMove(rectTrans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorTime(TransformOf rectTrans, Vec2 start, Vec2 to, float duration,
                                         bool isUsingUnscaleTime) const {
  rectTrans->rect().SetAnchoredPosition(start);
  return TweenMoveAnchorTime(rectTrans, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorVelocity(TransformOf rectTrans, Vec2 to, float velocity,
                                             bool isUsingUnscaleTime) const {
  // Measured in anchored coordinates, so the velocity is in those units and not in world units.
  const float distance = glm::distance(rectTrans->rect().AnchoredPosition(), to);
  return TweenMoveAnchorTime(rectTrans, to, distance / velocity, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorVelocity(TransformOf rectTrans, Vec2 start, Vec2 to,
                                             float velocity, bool isUsingUnscaleTime) const {
  // Sets the point from which the next call measures: (0, 0) to (30, 40) at velocity 100 gives 50
  // / 100 = 0.5 seconds.
  rectTrans->rect().SetAnchoredPosition(start);
  return TweenMoveAnchorVelocity(rectTrans, to, velocity, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorTimeX(TransformOf rectTrans, float to, float duration,
                                          bool isUsingUnscaleTime) const {
  return AnchorMoveX(rectTrans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorTimeX(TransformOf rectTrans, float start, float to,
                                          float duration, bool isUsingUnscaleTime) const {
  SetAnchored(rectTrans->rect(), kX, start);
  return TweenMoveAnchorTimeX(rectTrans, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorVelocityX(TransformOf rectTrans, float to, float velocity,
                                              bool isUsingUnscaleTime) const {
  // Only the horizontal gap counts: from (0, 50) to x 30 at velocity 60 takes 0.5 seconds.
  const float distance = glm::distance(rectTrans->rect().AnchoredPosition().x, to);
  return TweenMoveAnchorTimeX(rectTrans, to, distance / velocity, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorVelocityX(TransformOf rectTrans, float start, float to,
                                              float velocity, bool isUsingUnscaleTime) const {
  SetAnchored(rectTrans->rect(), kX, start);
  return TweenMoveAnchorVelocityX(rectTrans, to, velocity, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorTimeY(TransformOf rectTrans, float to, float duration,
                                          bool isUsingUnscaleTime) const {
  return AnchorMoveY(rectTrans, to, duration).SetRealTime(isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorTimeY(TransformOf rectTrans, float start, float to,
                                          float duration, bool isUsingUnscaleTime) const {
  SetAnchored(rectTrans->rect(), kY, start);
  return TweenMoveAnchorTimeY(rectTrans, to, duration, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorVelocityY(TransformOf rectTrans, float to, float velocity,
                                              bool isUsingUnscaleTime) const {
  // A vertical gap of 90 at velocity 300 takes 0.3 seconds, whether it leads up or down.
  const float distance = glm::distance(rectTrans->rect().AnchoredPosition().y, to);
  return TweenMoveAnchorTimeY(rectTrans, to, distance / velocity, isUsingUnscaleTime);
}

Tween MotionManager::TweenMoveAnchorVelocityY(TransformOf rectTrans, float start, float to,
                                              float velocity, bool isUsingUnscaleTime) const {
  // The old y no longer counts after this: the duration is the gap between `start` and `to` over
  // the velocity.
  SetAnchored(rectTrans->rect(), kY, start);
  return TweenMoveAnchorVelocityY(rectTrans, to, velocity, isUsingUnscaleTime);
}

}  // namespace ORU::Common
