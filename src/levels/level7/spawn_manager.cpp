/*
 * Runs each lane as a chain of delayed calls: SpawnItem sends one random ornament from the shared
 * list and schedules itself again in 2 s. All lanes obey one _allowSpawn flag, so clearing it ends
 * each chain at its next turn. An empty list ends a chain too and tells the controller to move on
 * to the tree.
 */
#include "levels/level7/spawn_manager.h"

#include "levels/level7/thung_do_part.h"

namespace Level7 {
namespace {

constexpr float kRideSeconds = 10;
constexpr float kSpawnInterval = 2;

}  // namespace

void SpawnManager::Describe(Fields& fields) {
  fields.Required("_spawnParent", _spawnParent);
  fields.Required("_dragParent", _dragParent);
  fields.Required("_itemPrefab", _itemPrefab);
  fields.Required("_wrongDrop", _wrongDrop);
}

void SpawnManager::AllowSpawnItem(std::shared_ptr<const Records> thungDoPrefList,
                                  Ref<SceneObject> spawnPos) {
  _allowSpawn = true;
  SpawnItem(std::move(thungDoPrefList), spawnPos);
}

void SpawnManager::SpawnItem(std::shared_ptr<const Records> thungDoPrefList,
                             Ref<SceneObject> spawnPos) {
  // Tested before the flag, so a lane reports the end even after another lane has cleared it, and
  // before the pick, which needs a record.
  if (thungDoPrefList->empty()) {
    _allowSpawn = false;
    Level7_Controller::Ins->ChangeToTrangTriCayThong();
    return;
  }
  if (!_allowSpawn) return;

  // Nothing is removed here: a kind can come again while an earlier copy still rides.
  const ThungDoPrefs& record = Random::Pick(*thungDoPrefList);
  const Vec3 start = spawnPos->transform().Position();
  const Ref<ThungDoPart> item =
      Instantiate(_itemPrefab, _spawnParent->object(), start)->GetComponent<ThungDoPart>();
  item->Setup(record.Color, record.Type, record.ItemSprite);
  // The ride ends at the mirror image across x = 0: a lane starting at x = -8 runs to x = 8.
  item->MoveItemToReadyPoint(spawnPos, {-start.x, start.y, start.z}, kRideSeconds, _dragParent,
                             _wrongDrop->transform().Position());

  Delay(this, kSpawnInterval,
        [this, thungDoPrefList, spawnPos] { SpawnItem(thungDoPrefList, spawnPos); });
}

}  // namespace Level7
