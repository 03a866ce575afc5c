#pragma once

#include <vector>

inline constexpr int kLevelCount = 8;
inline constexpr int kMaxStars = 999;

// The child's progress. The fields' names and order are the save file's format.
struct UserData {
  struct UnlockedItemInLevel {
    void VisitFields(auto&& visit) {
      visit("_levelId", _levelId);
      visit("_listIdItem", _listIdItem);
    }
    bool operator==(const UnlockedItemInLevel&) const = default;

    int _levelId = 0;              // the level's number less one
    std::vector<int> _listIdItem;  // in the order of unlocking
  };

  // What is unlocked from the start, for each level that has things to unlock.
  static std::vector<UnlockedItemInLevel> DefaultUnlocks();

  void VisitFields(auto&& visit) {
    visit("_starTotal", _starTotal);
    visit("_isMuted", _isMuted);
    visit("_chosenLevel", _chosenLevel);
    visit("_openGameCounting", _openGameCounting);
    visit("_adCounting", _adCounting);
    visit("unlockedAllLevelItems", unlockedAllLevelItems);
  }
  bool operator==(const UserData&) const = default;

  int _starTotal = 0;
  bool _isMuted = false;
  int _chosenLevel = 0;  // 1 to kLevelCount once a level has been chosen
  int _openGameCounting = 0;
  int _adCounting = 0;
  std::vector<UnlockedItemInLevel> unlockedAllLevelItems;
};
