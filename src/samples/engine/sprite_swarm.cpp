/*
 * Fills the object with copies of its first child, then moves and turns them on each frame. Start
 * builds the member list that Update walks, and it needs an existing child to copy when the count
 * is above zero.
 */
#include "samples/engine/sprite_swarm.h"

namespace Samples {
namespace {

constexpr float kTopSpeed = 300;
constexpr float kTopSpin = 180;
// Half the extent on each axis: x runs from -900 to 900.
constexpr Vec2 kReach{900, 480};

}  // namespace

void SpriteSwarm::Start() {
  while (object().ChildCount() < _count) Instantiate(object().Child(0), object());
  for (const auto& child : object().Children()) {
    child->rect().SetAnchoredPosition(
        {Random::Range(-kReach.x, kReach.x), Random::Range(-kReach.y, kReach.y)});
    _members.push_back({child->rect(), Random::InsideUnitCircle() * kTopSpeed,
                        Random::Range(-kTopSpin, kTopSpin)});
  }
}

void SpriteSwarm::Update() {
  for (Member& member : _members) {
    const Vec2 position = member.rect->AnchoredPosition() + member.velocity * Time::DeltaTime();
    for (int axis = 0; axis < 2; ++axis) {
      // Only a member that is outside and still moving outwards turns back. At x = 905 with
      // velocity 300 the velocity becomes -300; if the next frame still finds it outside, the
      // product is negative and it is not flipped again.
      if (glm::abs(position[axis]) > kReach[axis] && position[axis] * member.velocity[axis] > 0) {
        member.velocity[axis] *= -1;
      }
    }
    member.rect->SetAnchoredPosition(position);
    member.rect->SetLocalEulerAngles({0, 0, member.spin * static_cast<float>(Time::Now())});
  }
}

}  // namespace Samples
