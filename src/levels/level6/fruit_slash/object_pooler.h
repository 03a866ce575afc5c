#pragma once

#include "levels/level6/fruit_slash/target.h"
#include "toolkit/common/rotating_pooler.h"

namespace FruitSlash {

// One pool of the pooler; declared before it, since its base needs it.
struct PooledObject : ORU::Common::PoolRecord {
  void Describe(Fields& fields) { DescribeAs(fields, "_prefab"); }
  const Template& Prefab() const { return TemplateOf(); }
};

// Makes all of a spawner's targets when it starts, and hands them out in strict rotation, each at
// a new spawn point on the pooler's height.
class ObjectPooler : public ORU::Common::RotatingPooler<Target, PooledObject> {
 public:
  using PooledObject = FruitSlash::PooledObject;

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

 protected:
  Ref<SceneObject> MakeCopy(const Template& original) override;
  void OnCopyMade(Target& target) override { target.SetRemoveObjectParent(_removeObjectsParent); }
  Vec3 NextSpawnPoint() override;

 private:
  Ref<SceneObject> _removeObjectsParent;
};

}  // namespace FruitSlash
