#pragma once

#include <vector>

#include "engine/prelude.h"
#include "toolkit/common/rotating_pools.h"

namespace ParticleRunning {

class Target;

// Makes every obstacle once, when the level starts, and hands the copies out in turn, oldest
// first, whether or not the oldest is still on the slope.
class ObjectPooler : public Component {
 public:
  struct PooledObject {
    void Describe(Fields& fields);

    const Template& TemplateOf() const { return _template; }
    int Size() const { return _size; }

    Template _template;
    int _size = 0;
  };

  void Describe(Fields& fields) override;

  Ref<Target> GetFromPool(int poolIndex);
  int PoolSize() const { return static_cast<int>(_pooledObjects.size()); }

 protected:
  void Start() override;

 private:
  // The last pool is the wing.
  std::vector<PooledObject> _pooledObjects;
  Ref<SceneObject> _particleContainer;
  ORU::Common::RotatingPools<Ref<Target>> _pools;
};

}  // namespace ParticleRunning
