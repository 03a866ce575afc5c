#pragma once

#include <memory>

#include "levels/level7/level7_controller.h"

namespace Level7 {

// The conveyor. Each lane sends an ornament of a kind that is still to be sorted every two
// seconds, until none is left.
class SpawnManager : public Component {
 public:
  static inline Ref<SpawnManager> Ins;

  using Records = Level7_Controller::Records;

  void Describe(Fields& fields) override;

  // Starts a lane. The list is shared, so what is sorted meanwhile no longer comes.
  void AllowSpawnItem(std::shared_ptr<const Records> thungDoPrefList, Ref<SceneObject> spawnPos);
  void NotAllowSpawnItem() { _allowSpawn = false; }

 protected:
  void Awake() override { Ins = this; }

 private:
  void SpawnItem(std::shared_ptr<const Records> thungDoPrefList, Ref<SceneObject> spawnPos);

  Ref<Transform> _spawnParent;
  Ref<SceneObject> _dragParent;
  Template _itemPrefab;
  Ref<SceneObject> _wrongDrop;
  bool _allowSpawn = false;
};

}  // namespace Level7
