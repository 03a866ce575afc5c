#include "levels/level6/fruit_slash/object_pooler.h"

namespace FruitSlash {
namespace {

// Spawn points lie on the pooler's height, this far to its left and right.
constexpr float kSpawnLeft = 3;
constexpr float kSpawnRight = 5.1f;

}  // namespace

void ObjectPooler::Describe(Fields& fields) {
  fields.Required("_pooledObjects", _pooledObjects);
  fields.Required("_removeObjectsParent", _removeObjectsParent);
}

void ObjectPooler::OnFieldsBound() {
  for (const PooledObject& pooled : _pooledObjects) {
    if (pooled.Size() < 1) throw std::invalid_argument("expected every _size to be at least 1");
  }
}

Ref<SceneObject> ObjectPooler::MakeCopy(const Template& original) {
  return Instantiate(original, &object(), transform().Position());
}

Vec3 ObjectPooler::NextSpawnPoint() {
  const Vec3 origin = transform().Position();
  return {Random::Range(origin.x - kSpawnLeft, origin.x + kSpawnRight), origin.y, 0};
}

}  // namespace FruitSlash
