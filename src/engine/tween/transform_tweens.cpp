/*
 * Builds tweens that write one vector of a transform, such as its position, scale or angles. The
 * public functions choose a property and a path, and `Follow` joins the two: it reads the start
 * value when the tween first runs and from then on writes what the path makes of that start and
 * the progress. Additive rotations go around this and turn a starting quaternion instead. Punches
 * and shakes are lists of offsets that `Wobble` plays on the local position.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/rect_transform.h"

namespace Engine {
namespace {

// One vector of a transform. Tweens hold the transform by pointer: they are dropped with it.
struct Property {
  Vec3 (*get)(const Transform&);
  void (*set)(Transform&, Vec3);
};

constexpr Property kPosition{[](const Transform& t) { return t.Position(); },
                             [](Transform& t, Vec3 v) { t.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Transform& t) { return t.LocalPosition(); },
                                  [](Transform& t, Vec3 v) { t.SetLocalPosition(v); }};
// Widened with z = 0, so that two-dimensional values can use the same paths as positions.
constexpr Property kAnchored{
    [](const Transform& t) { return Vec3(t.rect().AnchoredPosition(), 0); },
    [](Transform& t, Vec3 v) { t.rect().SetAnchoredPosition(v); }};
constexpr Property kSize{[](const Transform& t) { return Vec3(t.rect().SizeDelta(), 0); },
                         [](Transform& t, Vec3 v) { t.rect().SetSizeDelta(v); }};
constexpr Property kScale{[](const Transform& t) { return t.LocalScale(); },
                          [](Transform& t, Vec3 v) { t.SetLocalScale(v); }};
constexpr Property kAngles{[](const Transform& t) { return t.EulerAngles(); },
                           [](Transform& t, Vec3 v) { t.SetEulerAngles(v); }};
constexpr Property kLocalAngles{[](const Transform& t) { return t.LocalEulerAngles(); },
                                [](Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); }};

// Sets the property to `path(start value, progress)`.
template <class Path>
Tween Follow(TransformOf target, Property property, float seconds, Path path) {
  // The closures keep this plain pointer. The transform is also the target of the tween, and a
  // timeline applies nothing once its target is gone, so the tween has to keep this target.
  Transform* transform = &*target;
  // Runs once, after the delay, and not when the tween is made. A step of a sequence therefore
  // starts from where the steps before it left the transform, and later loops reuse the same
  // start.
  return Tween::Start(transform, seconds, [=]() -> Tween::Apply {
    return
        [=, from = property.get(*transform)](float t) { property.set(*transform, path(from, t)); };
  });
}

Tween Arcs(TransformOf target, Property property, Vec3 to, float power, int jumps, float seconds) {
  return Follow(target, property, seconds, [=](Vec3 from, float t) {
    // Each arc is the parabola 4 * power * x * (1 - x), which peaks at `power` when x = 0.5. With
    // 2 jumps, t = 0.25 gives x = 0.5, the top of the first arc. A jump count below 1 is taken as
    // 1.
    const float inArc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
    // At the end `to` is returned as it is, so that no rounding from the blend or the arc remains.
    return t == 1 ? to : Lerp(from, to, t) + Vec3(0, 4 * power * inArc * (1 - inArc), 0);
  });
}

// An arc of height 0 is a straight line.
Tween Straight(TransformOf target, Property property, Vec3 to, float seconds) {
  return Arcs(target, property, to, 0, 1, seconds);
}

Tween AlongAxis(TransformOf target, Property property, int axis, float to, float seconds) {
  return Follow(target, property, seconds, [=, transform = &*target](Vec3 from, float t) {
    // The other two axes are read afresh at each step, so that tweens on different axes of one
    // property can run together without undoing each other.
    Vec3 value = property.get(*transform);
    value[axis] = t == 1 ? to : Lerp(from[axis], to, t);
    return value;
  });
}

// Adds a turn for each axis to the start instead of blending toward `to`, so the final angles may
// differ from `to` by full circles: going from 350 to 10 is a turn of 20 and ends at 370.
Tween ShortestWay(TransformOf target, Property property, Vec3 to, float seconds) {
  return Follow(target, property, seconds, [to](Vec3 from, float t) {
    return from + t * Vec3(ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y),
                           ShortestTurn(from.z, to.z));
  });
}

// The number of legs in a wobble: 10 swings a second for 0.5 seconds make 5. At least 2 are
// needed, one out and one back, or the callers would have no offset to play.
int SwingCount(int vibrato, float seconds) {
  return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
}

// Takes the local position through `offsets` and back to where it was.
Tween Wobble(TransformOf target, std::vector<Vec3> offsets, float seconds, bool snapping) {
  // A zero at each end makes the movement begin and finish at rest. The callers pass one offset
  // less than their swings, so the legs between the points are as many as the swings.
  offsets.insert(offsets.begin(), Vec3());
  offsets.emplace_back();
  const auto path = [offsets, snapping](Vec3 from, float t) {
    // With 5 points there are 4 legs, and t = 0.6 gives 2.4: 0.4 of the way through leg 2. The
    // clamp keeps an overshooting ease inside the list, and the `min` below leaves t = 1 at the
    // end of the last leg instead of past it.
    const float along = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
    const auto leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
    const Vec3 offset = Lerp(offsets[leg], offsets[leg + 1],
                             Evaluate(Ease::OutQuad, along - static_cast<float>(leg)));
    // Only the offset is rounded, so a resting position with fractions is kept, and the last
    // offset of zero leads back to it.
    return from + (snapping ? glm::round(offset) : offset);
  };
  // Each leg already eases out. The default ease on top of that would crowd the swings into the
  // first part of the time.
  return Follow(target, kLocalPosition, seconds, path).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(TransformOf target, Vec3 to, float seconds) {
  return Straight(target, kPosition, to, seconds);
}
Tween MoveX(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kPosition, 0, to, seconds);
}
Tween MoveY(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kPosition, 1, to, seconds);
}

Tween LocalMove(TransformOf target, Vec3 to, float seconds) {
  return Straight(target, kLocalPosition, to, seconds);
}
Tween LocalMoveX(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kLocalPosition, 1, to, seconds);
}

Tween AnchorMove(TransformOf target, Vec2 to, float seconds) {
  return Straight(target, kAnchored, {to, 0}, seconds);
}
Tween AnchorMoveX(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kAnchored, 0, to, seconds);
}
Tween AnchorMoveY(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kAnchored, 1, to, seconds);
}

Tween Jump(TransformOf target, Vec3 to, float power, int jumps, float seconds) {
  return Arcs(target, kPosition, to, power, jumps, seconds);
}
Tween LocalJump(TransformOf target, Vec3 to, float power, int jumps, float seconds) {
  return Arcs(target, kLocalPosition, to, power, jumps, seconds);
}
Tween AnchorJump(TransformOf target, Vec2 to, float power, int jumps, float seconds) {
  return Arcs(target, kAnchored, {to, 0}, power, jumps, seconds);
}

Tween Scale(TransformOf target, Vec3 to, float seconds) {
  return Straight(target, kScale, to, seconds);
}
Tween Scale(TransformOf target, float to, float seconds) {
  return Scale(target, Vec3(to), seconds);
}
Tween ScaleX(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kScale, 0, to, seconds);
}
Tween ScaleY(TransformOf target, float to, float seconds) {
  return AlongAxis(target, kScale, 1, to, seconds);
}
Tween Resize(TransformOf target, Vec2 to, float seconds) {
  return Straight(target, kSize, {to, 0}, seconds);
}

Tween Rotate(TransformOf target, Vec3 angles, float seconds, RotateMode mode) {
  if (mode == RotateMode::Shortest) return ShortestWay(target, kAngles, angles, seconds);
  if (mode == RotateMode::Beyond360) return Straight(target, kAngles, angles, seconds);
  // The turn is always combined with the rotation read at the start, so nothing adds up from frame
  // to frame. The angles are scaled before they become a quaternion, so 360 degrees is a full turn
  // and not none. On the left the turn is about the outer axes, on the right about the object's
  // own.
  Transform* transform = &*target;
  return Tween::Start(transform, seconds, [=]() -> Tween::Apply {
    return [=, from = transform->Rotation()](float t) {
      const glm::quat turn = Transform::RotationOf(angles * t);
      transform->SetRotation(mode == RotateMode::WorldAxisAdd ? turn * from : from * turn);
    };
  });
}

Tween LocalRotate(TransformOf target, Vec3 angles, float seconds) {
  return ShortestWay(target, kLocalAngles, angles, seconds);
}

Tween PunchPosition(TransformOf target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, seconds);
  std::vector<Vec3> offsets;
  for (int i = 0; i < swings - 1; ++i) {
    // With 5 swings, elasticity 1 and a punch of 10, the offsets are 10, -8, 6 and -4. Elasticity
    // 0 turns the negative ones into zero, so it only swings to one side.
    const float strength = 1 - static_cast<float>(i) / static_cast<float>(swings);
    offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -elasticity));
  }
  return Wobble(target, std::move(offsets), seconds, false);
}

Tween ShakePosition(TransformOf target, float seconds, float strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  const int swings = SwingCount(vibrato, seconds);
  // The jolts are drawn here, when the tween is made, so each loop of it repeats the same shake.
  std::vector<Vec3> offsets;
  float degrees = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < swings - 1; ++i) {
    const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
    offsets.emplace_back(Affine::From({}, degrees).x * strength * fade, 0);
    // Half a circle sends the next jolt back the other way; a randomness of 90 makes the turn
    // anything from 90 to 270 degrees.
    degrees += 180 + Random::Range(-randomness, randomness);
  }
  return Wobble(target, std::move(offsets), seconds, snapping);
}

}  // namespace Engine
