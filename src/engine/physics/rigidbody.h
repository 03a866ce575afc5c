#pragma once

#include <string_view>
#include <vector>

#include "engine/core/transform.h"

namespace Engine {

// Only a dynamic body falls; a kinematic one keeps the velocity it is given.
enum class BodyType { Dynamic, Kinematic };
std::vector<std::string_view> EnumNames(BodyType);

// Moves its object, in world units and game time. The transform stays the only record of where
// the object is, so it can be set or tweened at any time, and a body rides on a moving parent.
class Rigidbody2D : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
  // Positive turns anticlockwise.
  void AddTorqueImpulse(float impulse) { angularVelocity += glm::degrees(impulse / inertia); }

  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  float mass = 1;
  float inertia = 1;
  // Hiding the body clears both.
  Vec2 velocity;
  float angularVelocity = 0;  // degrees a second

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
