#pragma once

#include "levels/level1/target.h"
#include "toolkit/common/rotating_pooler.h"

namespace ParticleRunning {

// One pool of the pooler; declared before it, since its base needs it.
struct PooledObject : ORU::Common::PoolRecord {
  void Describe(Fields& fields) { DescribeAs(fields, "_template"); }
};

// Makes every obstacle once, when the level starts, and hands the copies out in turn, oldest
// first, whether or not the oldest is still on the slope. The last pool is the wing.
class ObjectPooler : public ORU::Common::RotatingPooler<Target, PooledObject> {
 public:
  using PooledObject = ParticleRunning::PooledObject;

  void Describe(Fields& fields) override;

 protected:
  Ref<SceneObject> MakeCopy(const Template& original) override;
  Vec3 NextSpawnPoint() override { return _particleContainer->transform().Position(); }

 private:
  Ref<SceneObject> _particleContainer;
};

}  // namespace ParticleRunning
