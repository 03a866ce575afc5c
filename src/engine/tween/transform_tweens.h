#pragma once

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

// Tweens whose target is a transform. Positions are world positions unless the name says
// otherwise.
namespace Engine {

Tween Move(TransformOf target, Vec3 to, float seconds);
Tween MoveX(TransformOf target, float to, float seconds);
Tween MoveY(TransformOf target, float to, float seconds);
Tween LocalMove(TransformOf target, Vec3 to, float seconds);
Tween LocalMoveX(TransformOf target, float to, float seconds);
Tween LocalMoveY(TransformOf target, float to, float seconds);
Tween AnchorMove(TransformOf target, Vec2 to, float seconds);
Tween AnchorMoveX(TransformOf target, float to, float seconds);
Tween AnchorMoveY(TransformOf target, float to, float seconds);

// Moves to `to` in `jumps` arcs, each `power` high.
Tween Jump(TransformOf target, Vec3 to, float power, int jumps, float seconds);
Tween LocalJump(TransformOf target, Vec3 to, float power, int jumps, float seconds);
Tween AnchorJump(TransformOf target, Vec2 to, float power, int jumps, float seconds);

Tween Scale(TransformOf target, Vec3 to, float seconds);
Tween Scale(TransformOf target, float to, float seconds);
Tween ScaleX(TransformOf target, float to, float seconds);
Tween ScaleY(TransformOf target, float to, float seconds);
// Tweens the size delta.
Tween Resize(TransformOf target, Vec2 to, float seconds);

enum class RotateMode {
  Shortest,
  // From the present angles, read in [0, 360), the whole way to the given ones.
  Beyond360,
  WorldAxisAdd,
  LocalAxisAdd,
};

Tween Rotate(TransformOf target, Vec3 angles, float seconds,
             RotateMode mode = RotateMode::Shortest);
// The shortest way.
Tween LocalRotate(TransformOf target, Vec3 angles, float seconds);

// Swings the local position out along `punch` and back, `vibrato` times a second, dying down.
// `elasticity` is how far it swings to the other side, from 0 to 1.
Tween PunchPosition(TransformOf target, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
// Shakes the local position; each jolt goes back the way it came, give or take `randomness`
// degrees.
Tween ShakePosition(TransformOf target, float seconds, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace Engine
