/*
 * Binds the pools and the container, and places each new copy under that container at its
 * position, tilted to match the slope.
 */
#include "levels/level1/object_pooler.h"

namespace ParticleRunning {
namespace {

// The slope falls to the right.
constexpr float kSlopeDegrees = -10;

}  // namespace

void ObjectPooler::Describe(Fields& fields) {
  fields.Required("_pooledObjects", _pooledObjects);
  fields.Required("_particleContainer", _particleContainer);
}

Ref<SceneObject> ObjectPooler::MakeCopy(const Template& original) {
  return Instantiate(original, _particleContainer, NextSpawnPoint(), kSlopeDegrees);
}

}  // namespace ParticleRunning
