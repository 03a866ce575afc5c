#include "levels/level6/fruit_slash/object_pooler.h"

namespace FruitSlash {
namespace {

// Spawn points lie on the pooler's height, this far to its left and right.
constexpr float kSpawnLeft = 3;
constexpr float kSpawnRight = 5.1f;

}  // namespace

void ObjectPooler::PooledObject::Describe(Fields& fields) {
  fields.Required("_prefab", _prefab);
  fields.Required("_size", _size);
}

void ObjectPooler::Describe(Fields& fields) {
  fields.Required("_pooledObjects", _pooledObjects);
  fields.Required("_removeObjectsParent", _removeObjectsParent);
}

void ObjectPooler::OnFieldsBound() {
  for (const PooledObject& pooled : _pooledObjects) {
    if (pooled.Size() < 1) throw std::invalid_argument("expected every _size to be at least 1");
  }
}

void ObjectPooler::Start() {
  _pools.Clear();
  for (const PooledObject& pooled : _pooledObjects) {
    _pools.Add(pooled.Size(), [&] {
      const Ref<SceneObject> copy = Instantiate(pooled.Prefab(), &object(), transform().Position());
      copy->Hide();
      const Ref<Target> target = *copy->GetComponent<Target>();
      target->SetRemoveObjectParent(_removeObjectsParent);
      return target;
    });
  }
}

Ref<Target> ObjectPooler::GetFromPool(int poolIndex) {
  const Ref<Target> target = _pools.Next(poolIndex);
  const Vec3 origin = transform().Position();
  const Vec3 spawnPoint{Random::Range(origin.x - kSpawnLeft, origin.x + kSpawnRight), origin.y, 0};
  target->transform().SetPosition(spawnPoint);
  target->SetDefaultPos(spawnPoint);
  target->object().Show();
  return target;
}

}  // namespace FruitSlash
