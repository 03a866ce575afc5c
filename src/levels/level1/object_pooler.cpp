#include "levels/level1/object_pooler.h"

#include "levels/level1/target.h"

namespace ParticleRunning {
namespace {

// The slope falls to the right.
constexpr float kSlopeDegrees = -10;

}  // namespace

void ObjectPooler::PooledObject::Describe(Fields& fields) {
  fields.Required("_template", _template);
  fields.Required("_size", _size);
}

void ObjectPooler::Describe(Fields& fields) {
  fields.Required("_pooledObjects", _pooledObjects);
  fields.Required("_particleContainer", _particleContainer);
}

void ObjectPooler::Start() {
  _pools.Clear();
  const Vec3 spawnPoint = _particleContainer->transform().Position();
  for (const PooledObject& pooled : _pooledObjects) {
    _pools.Add(pooled.Size(), [&]() -> Ref<Target> {
      const Ref<SceneObject> copy =
          Instantiate(pooled.TemplateOf(), _particleContainer, spawnPoint, kSlopeDegrees);
      copy->Hide();
      return copy->GetComponent<Target>();
    });
  }
}

Ref<Target> ObjectPooler::GetFromPool(int poolIndex) {
  const Ref<Target> target = _pools.Next(poolIndex);
  const Vec3 spawnPoint = _particleContainer->transform().Position();
  target->transform().SetPosition(spawnPoint);
  target->SetDefaultPos(spawnPoint);
  target->object().Show();
  return target;
}

}  // namespace ParticleRunning
