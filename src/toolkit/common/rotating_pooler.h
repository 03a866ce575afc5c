#pragma once

#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "toolkit/common/rotating_pools.h"

namespace ORU::Common {

// One pool of a pooler's data: the template and how many copies of it to make.
struct PoolRecord {
  // The poolers of the levels name the template under keys of their own.
  void DescribeAs(Fields& fields, std::string_view templateKey) {
    fields.Required(templateKey, _template);
    fields.Required("_size", _size);
  }

  const Template& TemplateOf() const { return _template; }
  int Size() const { return _size; }

  Template _template;
  int _size = 0;
};

// A component that makes every copy of its pools when it starts and hands them out in strict
// rotation (see RotatingPools). `Pooled` is the component on each copy, with a default position.
// A derived pooler says where a copy is made and where a released one goes.
template <class Pooled, class Record>
class RotatingPooler : public Component {
 public:
  // The next copy of that pool, moved to a new spawn point, which becomes its default position,
  // and shown.
  Ref<Pooled> GetFromPool(int poolIndex) {
    const Ref<Pooled> pooled = _pools.Next(poolIndex);
    const Vec3 spawnPoint = NextSpawnPoint();
    pooled->transform().SetPosition(spawnPoint);
    pooled->SetDefaultPos(spawnPoint);
    pooled->object().Show();
    return pooled;
  }
  int PoolSize() const { return static_cast<int>(_pooledObjects.size()); }

 protected:
  void Start() override {
    _pools.Clear();
    for (const Record& record : _pooledObjects) {
      _pools.Add(record.Size(), [&] {
        const Ref<SceneObject> copy = MakeCopy(record.TemplateOf());
        copy->Hide();
        const Ref<Pooled> pooled = *copy->GetComponent<Pooled>();
        OnCopyMade(*pooled);
        return pooled;
      });
    }
  }

  virtual Ref<SceneObject> MakeCopy(const Template& original) = 0;
  virtual void OnCopyMade(Pooled&) {}
  virtual Vec3 NextSpawnPoint() = 0;

  // In order; the index of a record is the index of its pool.
  std::vector<Record> _pooledObjects;

 private:
  RotatingPools<Ref<Pooled>> _pools;
};

}  // namespace ORU::Common
