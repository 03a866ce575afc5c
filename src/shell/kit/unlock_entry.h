#pragma once

#include <vector>

// One level's unlocked items in the saved progress, for its pickers. An entry that the save lacks
// is added with its default items.
class UnlockEntry {
 public:
  // `levelId` is the level's number less one.
  constexpr explicit UnlockEntry(int levelId) : _levelId(levelId) {}

  bool Has(int id) const;
  // The ids owned, in the order they were unlocked.
  const std::vector<int>& Owned() const { return Items(); }

  // Adds the item and saves; false when it was there already.
  bool Unlock(int id) const;

  // Unlocks the item and spends its price in one save; an item owned already gives true and costs
  // nothing. With too few stars it shakes the counter, where there is one, and gives false.
  bool Buy(int id, int price) const;

 private:
  std::vector<int>& Items() const;

  int _levelId;
};
