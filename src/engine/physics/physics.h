#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine::Physics {

constexpr Vec2 kGravity{0, -9.81f};

// A collider that holds the point of the world and is on one of `layers`, or on any when none is
// named.
Ref<Collider2D> OverlapPoint(Vec2 point, const std::vector<std::string>& layers = {});

// For the runtime: one fixed step and its contacts.
void Step();
// For the runtime, after a frame's steps: moves the bodies on to the frame's own time, so that
// they do not judder when frames and steps differ in length.
void Interpolate();

}  // namespace Engine::Physics
