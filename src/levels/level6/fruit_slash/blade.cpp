/*
 * Turns a held pointer into a cutting blade. A press starts the trail and sparkle, each update
 * moves the blade to the pointer, and a release ends both. While the pointer moves, the target
 * under the blade is told of the hit.
 */
#include "levels/level6/fruit_slash/blade.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "levels/level6/fruit_slash/target.h"

namespace FruitSlash {
namespace {

constexpr const char* kTargetTag = "Target";

}  // namespace

void Blade::Describe(Fields& fields) {
  fields.Required("bladeTrailPrefab", bladeTrailPrefab);
  fields.Required("targetLayer", targetLayer);
  fields.Optional("raycastOffset", raycastOffset);
}

void Blade::Update() {
  if (Input::PointerWentDown()) {
    BeginCut();
  } else if (Input::PointerWentUp()) {
    EndCut();
  }
  if (!isCutting) return;
  FollowPointer();
  // A blade held still cuts nothing, even if a target flies through it.
  if (Input::PointerMoved()) CutAtBlade();
}

void Blade::BeginCut() {
  isCutting = true;
  // Moved first, so the trail, a child of the blade, begins at the pointer and not where the last
  // cut ended.
  FollowPointer();
  bladeTrailInstantion = Instantiate(bladeTrailPrefab, &object());
  const Ref<SceneObject> sparkle = object().Child(0);
  if (!sparkle->IsActive()) {
    sparkle->Show();
    sparkle->GetComponent<ParticleSystem>()->Play();
  }
}

void Blade::EndCut() {
  isCutting = false;
  const Ref<SceneObject> sparkle = object().Child(0);
  if (sparkle->IsActive()) {
    sparkle->GetComponent<ParticleSystem>()->Stop();
    sparkle->Hide();
  }
  if (bladeTrailInstantion) bladeTrailInstantion->Destroy();
}

void Blade::FollowPointer() {
  transform().SetPosition(Vec3(Vec2(Input::PointerWorldPosition()), 0));
}

void Blade::CutAtBlade() {
  const Vec3 position = transform().Position();
  // Only the offset's x and y count; the default (0, 0, -5) therefore leaves the point on the
  // blade.
  const Vec2 point = Vec2(position) + Vec2(raycastOffset);
  const Ref<Collider2D> hit = Physics::OverlapPoint(point, targetLayer);
  if (!hit || hit->Tag() != kTargetTag) return;
  if (const Ref<Target> target = hit->GetComponent<Target>()) target->OnTargetHit(position);
}

}  // namespace FruitSlash
