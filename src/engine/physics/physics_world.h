#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

// The bodies and colliders that are switched on, and which of them overlap.
//
// Nothing in the game bounces or rests on anything, so there is no solver: bodies are integrated
// here, and Box2D answers the questions of geometry.
class PhysicsWorld {
 public:
  void Add(Rigidbody2D& body) { _bodies.emplace_back(body); }
  void Remove(Rigidbody2D& body) { std::erase(_bodies, Ref(&body)); }
  void Add(Collider2D& collider) { _colliders.emplace_back(collider); }
  void Remove(Collider2D& collider);
  const std::vector<Ref<Collider2D>>& Colliders() const { return _colliders; }

  void Step();
  // Moves the bodies on to that fraction of the step under way.
  void MoveBodiesTo(float stepFraction);

 private:
  // An overlap as one of its two sides hears of it.
  struct Contact {
    Ref<Collider2D> own;
    Ref<Collider2D> other;
    bool operator==(const Contact&) const = default;
  };

  std::vector<Contact> FindContacts() const;
  void ReportContacts();
  void End(const Contact& contact);

  std::vector<Ref<Rigidbody2D>> _bodies;
  std::vector<Ref<Collider2D>> _colliders;
  std::vector<Contact> _contacts;
  float _stepFraction = 0;
};

}  // namespace Engine
