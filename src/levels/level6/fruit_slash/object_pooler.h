#pragma once

#include "engine/prelude.h"
#include "levels/level6/fruit_slash/target.h"
#include "toolkit/common/rotating_pools.h"

namespace FruitSlash {

// Makes all of a spawner's targets when it starts, and hands them out in strict rotation.
class ObjectPooler : public Component {
 public:
  struct PooledObject {
    void Describe(Fields& fields);
    const Template& Prefab() const { return _prefab; }
    int Size() const { return _size; }

    Template _prefab;
    int _size = 1;
  };

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  // The next target of that pool, placed at a new spawn point and shown.
  Ref<Target> GetFromPool(int poolIndex);
  int PoolSize() const { return static_cast<int>(_pooledObjects.size()); }

 protected:
  void Start() override;

 private:
  std::vector<PooledObject> _pooledObjects;
  Ref<SceneObject> _removeObjectsParent;
  ORU::Common::RotatingPools<Ref<Target>> _pools;
};

}  // namespace FruitSlash
