/*
 * Moves bodies, applies gravity and tells listeners when colliders begin, continue or cease to
 * overlap. A step first completes the motion of the step before, then changes velocities, then
 * compares the overlaps it finds with the recorded contacts. Between steps, bodies advance by
 * fractions of a step. Listeners may switch colliders off during a notice, which leads back into
 * `Remove`, so loops that notify run over copies.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/callback.h"
#include "engine/core/time.h"
#include "engine/physics/overlap.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

Ref<Rigidbody2D> BodyOf(const Collider2D& collider) {
  return collider.object().GetComponentInParent<Rigidbody2D>();
}

std::vector<TriggerListener*> ListenersOf(const Collider2D& collider) {
  std::vector<TriggerListener*> listeners;
  const auto collect = [&listeners](const SceneObject& object) {
    for (const auto& component : object.ComponentList()) {
      if (auto* listener = dynamic_cast<TriggerListener*>(component.get())) {
        listeners.push_back(listener);
      }
    }
  };
  collect(collider.object());
  const auto body = BodyOf(collider);
  // When the body sits on the collider's own object, collecting again would notify its listeners
  // twice.
  if (body && &body->object() != &collider.object()) collect(body->object());
  return listeners;
}

void Notify(const Collider2D& own, void (TriggerListener::*notice)(Collider2D&),
            Collider2D& other) {
  for (TriggerListener* listener : ListenersOf(own)) {
    Guarded([&] { (listener->*notice)(other); }, dynamic_cast<Object*>(listener));
  }
}

}  // namespace

void PhysicsWorld::Remove(Collider2D& collider) {
  std::erase(_colliders, Ref(&collider));
  // `End` erases from `_contacts`, so the loop needs a copy. The collider may be on either side of
  // a contact.
  for (const Contact& contact : std::vector(_contacts)) {
    if (contact.own == &collider || contact.other == &collider) End(contact);
  }
}

void PhysicsWorld::Step() {
  // Covers whatever part of the previous step is left: if the bodies were last moved to 0.4, this
  // adds the other 0.6. Only then may the fraction return to 0.
  MoveBodiesTo(1);
  _stepFraction = 0;
  for (const auto& body : _bodies) {
    if (body->bodyType != BodyType::Dynamic) continue;
    body->velocity += Physics::kGravity * body->gravityScale * Time::kFixedDeltaTime;
  }
  ReportContacts();
}

void PhysicsWorld::MoveBodiesTo(float stepFraction) {
  // Only the difference to the last fraction is moved, and the new one is stored in the same
  // stroke: from 0.25 to 0.75 is half a step.
  const float seconds =
      (stepFraction - std::exchange(_stepFraction, stepFraction)) * Time::kFixedDeltaTime;
  if (seconds <= 0) return;
  for (const auto& body : _bodies) {
    Transform& transform = body->transform();
    if (body->velocity != Vec2()) {
      transform.SetPosition(transform.Position() + Vec3(body->velocity * seconds, 0));
    }
    if (body->angularVelocity != 0) {
      const Vec3 turn{0, 0, body->angularVelocity * seconds};
      transform.SetRotation(Transform::RotationOf(turn) * transform.Rotation());
    }
  }
}

// Few colliders have a listener, so testing those against all others is cheap.
std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
  std::vector<Contact> contacts;
  for (const auto& own : _colliders) {
    // Contacts are one-sided. A pair with listeners on both sides yields two, one for each to hear
    // of.
    if (ListenersOf(*own).empty()) continue;
    const Collider2D::Shape shape = own->WorldShape();
    const auto body = BodyOf(*own);
    for (const auto& other : _colliders) {
      if (&other->object() == &own->object() || !Overlap(shape, other->WorldShape())) continue;
      // Two colliders without a body would compare as equal here, so the missing body is tested
      // first; otherwise they would pass for parts of one body.
      if (!body || BodyOf(*other) != body) contacts.push_back({own, other});
    }
  }
  return contacts;
}

// A listener may hide anything, so each contact is looked at afresh when its turn comes.
void PhysicsWorld::ReportContacts() {
  const std::vector<Contact> found = FindContacts();
  // Overlaps that have ceased are ended before new ones are reported.
  for (const Contact& contact : std::vector(_contacts)) {
    if (std::ranges::count(found, contact) == 0) End(contact);
  }
  for (const Contact& contact : found) {
    // An earlier listener in this loop may have switched either side off. Recording the contact
    // then would bring back what `Remove` has ended.
    if (!contact.own->IsActiveAndEnabled() || !contact.other->IsActiveAndEnabled()) continue;
    const bool isNew = std::ranges::count(_contacts, contact) == 0;
    // Recorded before the notice, so that a listener that hides a collider on entering still gets
    // its exit through `Remove`.
    if (isNew) _contacts.push_back(contact);
    Notify(*contact.own, isNew ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerStay,
           *contact.other);
  }
}

void PhysicsWorld::End(const Contact& contact) {
  // A listener may already have caused this contact to end, so only the call that really erases it
  // sends the exit.
  if (std::erase(_contacts, contact) > 0) {
    Notify(*contact.own, &TriggerListener::OnTriggerExit, *contact.other);
  }
}

}  // namespace Engine
