/*
 * Keeps the list of unlocked items of one level inside the player's save, and adds to it for free
 * or for stars. Reads and changes alike go through Items, which creates the level's entry on first
 * use.
 */
#include "shell/kit/unlock_entry.h"

#include <algorithm>

#include "shell/gameplay/game_manager.h"
#include "shell/gameplay/star_increase.h"
#include "shell/save/local_data_manager.h"

bool UnlockEntry::Has(int id) const { return std::ranges::count(Items(), id) > 0; }

// True means that the item is new; one already held gives false and no save.
bool UnlockEntry::Unlock(int id) const {
  if (Has(id)) return false;
  Items().push_back(id);
  LocalDataManager::Instance().SaveLocalData();
  return true;
}

// True means that the player now holds the item, so one already held succeeds without charge. With
// 5 stars, a price of 8 is refused and a price of 5 is accepted.
bool UnlockEntry::Buy(int id, int price) const {
  if (Has(id)) return true;
  if (LocalDataManager::Instance().userData._starTotal < price) {
    // Outside the gameplay scene there is no counter to shake.
    if (GameManager::Ins) GameManager::Ins->NotEnoughStar();
    return false;
  }
  Items().push_back(id);
  // The wallet's save carries the item too, so that no moment holds one without the other.
  if (price >= 1) {
    StarIncrease::DecreaseStar(price);
  } else {
    LocalDataManager::Instance().SaveLocalData();
  }
  return true;
}

std::vector<int>& UnlockEntry::Items() const {
  using Entry = UserData::UnlockedItemInLevel;
  LocalDataManager& data = LocalDataManager::Instance();
  std::vector<Entry>& entries = data.userData.unlockedAllLevelItems;
  const auto saved = std::ranges::find(entries, _levelId, &Entry::_levelId);
  // This reference points into the save itself, so that additions are kept; it may dangle once
  // another level's entry is added.
  if (saved != entries.end()) return saved->_listIdItem;

  const std::vector<Entry> defaults = UserData::DefaultUnlocks();
  const auto preset = std::ranges::find(defaults, _levelId, &Entry::_levelId);
  // A level without a preset starts with an empty list.
  entries.push_back(preset != defaults.end() ? *preset : Entry{_levelId});
  data.SaveLocalData();
  return entries.back()._listIdItem;
}
