/*
 * Binds and checks a body's data, and keeps it in the run's physics world while it is enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/data/fields.h"
#include "engine/physics/physics_world.h"

namespace Engine {

std::vector<std::string_view> EnumNames(BodyType) { return {"Dynamic", "Kinematic"}; }

void Rigidbody2D::Describe(Fields& fields) {
  fields.Optional("bodyType", bodyType);
  fields.Optional("gravityScale", gravityScale);
  fields.Optional("mass", mass);
  fields.Optional("inertia", inertia);
}

void Rigidbody2D::OnFieldsBound() {
  // `AddImpulse` and `AddTorqueImpulse` divide by these.
  if (mass <= 0 || inertia <= 0) throw std::invalid_argument("expected a mass and inertia above 0");
}

void Rigidbody2D::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }

void Rigidbody2D::OnDisable() {
  PerRun<PhysicsWorld>().Remove(*this);
  // Without this, a body that is shown again would carry on with its old motion.
  velocity = {};
  angularVelocity = 0;
}

}  // namespace Engine
