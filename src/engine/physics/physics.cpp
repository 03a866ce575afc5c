/*
 * Passes point queries, fixed steps and the movement between steps on to the physics world of the
 * current run.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/overlap.h"
#include "engine/physics/physics_world.h"

namespace Engine::Physics {

Ref<Collider2D> OverlapPoint(Vec2 point, const std::vector<std::string>& layers) {
  for (const Ref<Collider2D>& collider : PerRun<PhysicsWorld>().Colliders()) {
    const bool isOnLayer = layers.empty() || std::ranges::count(layers, collider->layer) > 0;
    // A circle of radius 0 serves as the point, so both kinds of shape take the same test. Among
    // several hits, the collider enabled earliest wins.
    if (isOnLayer && Overlap(collider->WorldShape(), Collider2D::Circle{point, 0})) return collider;
  }
  return nullptr;
}

void Step() { PerRun<PhysicsWorld>().Step(); }
void Interpolate() { PerRun<PhysicsWorld>().MoveBodiesTo(Time::FixedStepFraction()); }

}  // namespace Engine::Physics
