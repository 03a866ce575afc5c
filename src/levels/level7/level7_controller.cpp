/*
 * Drives the level by timers and callbacks. Start dresses the boxes, then Setup fills two parallel
 * record lists and starts the conveyor lanes, which share the second list. Boxes call RemoveItem
 * as ornaments are sorted; once a lane finds the list empty it calls ChangeToTrangTriCayThong,
 * which swaps in the tree behind a black curtain. The tree ends the level through DoneLevel.
 */
#include "levels/level7/level7_controller.h"

#include <algorithm>

#include "levels/level7/scroll_infinity_manager.h"
#include "levels/level7/spawn_manager.h"
#include "levels/level7/thung_do.h"
#include "shell/gameplay/game_manager.h"
#include "shell/kit/tutorial_drivers.h"

namespace Level7 {
namespace {

constexpr float kSetupDelay = 1;
constexpr float kBoxPulseScale = 1.3f;
constexpr float kBoxPulseSeconds = 0.3f;
constexpr float kBoxPulseStagger = 0.8f;
constexpr float kBoxesOpenDelay = 1.5f;
constexpr float kConveyorDelay = 0.5f;
constexpr float kLaneStagger = 1.5f;
constexpr float kCurtainDelay = 1.5f;
constexpr float kCurtainFade = 0.5f;
constexpr float kHintDelay = 1;

}  // namespace

void Level7_Controller::Describe(Fields& fields) {
  fields.Required("_thungDoSO", _thungDoSO);
  fields.Required("_itemOnShowingList", _itemOnShowingList);
  fields.Required("_readyPosList", _readyPosList);
  fields.Required("_trangTriCayThongPanel", _trangTriCayThongPanel);
  fields.Required("_blackScreenPanel", _blackScreenPanel);
  fields.Optional("_dragParent", _dragParent);
  fields.Required("_thanhChon", _thanhChon);
  fields.Required("_cayThong", _cayThong);
  fields.Optional("_dragParentCayThong", _dragParentCayThong);
}

void Level7_Controller::Start() {
  _isDoneXepDo = false;
  SetupBox();
  Sequence(this).Wait(kSetupDelay).Call([this] { Setup(); });
}

// Each box draws a different entry, so which side is pink changes from play to play.
void Level7_Controller::SetupBox() {
  // The pointers lead into the asset's own list, so that list must not grow or shrink while they
  // are in use. It needs at least one entry per box, since a drawn entry is taken out and a
  // further box would have nothing to draw.
  for (const auto& entry : _thungDoSO->thungDoBaseList) _thungDoIndexList.push_back(&entry);
  for (const auto& box : _itemOnShowingList) {
    const int k = Random::Range(0, static_cast<int>(_thungDoIndexList.size()));
    const ThungDoSO::ThungDoBase& entry = *_thungDoIndexList.at(k);
    box->GetComponent<ThungDo>()->Setup(entry.ItemColorsEnum, entry.thungDo, entry.chuong,
                                        entry.bong, entry.sao, entry.non, entry.tat, entry.no);
    _thungDoIndexList.erase(_thungDoIndexList.begin() + k);
  }
}

void Level7_Controller::Setup() {
  BoxIntroduction();
  SetupItems();
  // With two boxes the pulses are over by now: the second starts at 0.8 s and takes 2 x 0.3 s,
  // ending at 1.4 s, just before the boxes open at 1.5 s.
  Delay(this, kBoxesOpenDelay, [this] {
    for (const auto& box : _itemOnShowingList) box->GetComponent<ThungDo>()->MoveToReadyPos();
    Delay(this, kConveyorDelay, [this] { SpawnItems(); });
  });
}

void Level7_Controller::BoxIntroduction() {
  for (std::size_t i = 0; i < _itemOnShowingList.size(); ++i) {
    Scale(_itemOnShowingList[i], kBoxPulseScale, kBoxPulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .SetDelay(kBoxPulseStagger * static_cast<float>(i));
  }
}

// The records take their colour from the entry's place in the list, not from the entry.
void Level7_Controller::SetupItems() {
  const auto& entries = _thungDoSO->thungDoBaseList;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const ItemColorsEnum color = k == 1 ? ItemColorsEnum::HONG : ItemColorsEnum::DO;
    const auto slotSprites = entries[k].SlotSprites();
    const auto onBoardSprites = entries[k].OnBoardSprites();
    for (int t = 0; t < kKindCount; ++t) {
      const auto type = static_cast<ItemTrongThungDoTypeEnum>(t);
      // Both lists grow in step, so one index means the same kind in each: with two entries, k = 1
      // and t = 2 give index 8, the pink SAO.
      _allItemList.emplace_back(color, type, slotSprites[t]);
      _allItemOnBoardList->emplace_back(color, type, onBoardSprites[t]);
    }
  }
}

void Level7_Controller::SpawnItems() {
  for (std::size_t j = 0; j < _readyPosList.size(); ++j) {
    // Lanes start 1.5 s apart and then repeat every 2 s, so two lanes send at 0, 2, 4 and at 1.5,
    // 3.5, 5.5.
    Delay(this, kLaneStagger * static_cast<float>(j), [this, lane = _readyPosList[j]] {
      SpawnManager::Ins->AllowSpawnItem(_allItemOnBoardList, lane);
    });
  }
}

void Level7_Controller::RemoveItem(ItemTrongThungDoTypeEnum type, ItemColorsEnum color) {
  const auto found = std::ranges::find_if(_allItemList, [&](const ThungDoPrefs& record) {
    return record.Type == type && record.Color == color;
  });
  if (found == _allItemList.end()) return;
  // The position is taken before the erase, which invalidates the iterator. The same position then
  // goes from the conveyor's list, which keeps the two aligned.
  const auto index = found - _allItemList.begin();
  _allItemList.erase(found);
  _allItemOnBoardList->erase(_allItemOnBoardList->begin() + index);
}

void Level7_Controller::ChangeToTrangTriCayThong() {
  // Every lane that finds the list empty calls this, so the flag keeps a second curtain from
  // starting.
  if (std::exchange(_isDoneXepDo, true)) return;
  std::vector<Sprite> decorations;
  for (const auto& entry : _thungDoSO->thungDoBaseList) {
    std::ranges::copy(entry.SlotSprites(), std::back_inserter(decorations));
  }
  Sequence(this)
      .Wait(kCurtainDelay)
      .Call([this] { _blackScreenPanel->object().Show(); })
      .Append(Fade(_blackScreenPanel, 1, kCurtainFade))
      .Call([this, decorations] {
        // The swap happens while the screen is fully black, 2 s after the call. The hint follows 1
        // s later, and the fade-out takes the first half of that second.
        _trangTriCayThongPanel->Show();
        ScrollInfinityManager::Ins->GetAllItems(decorations);
      })
      .Append(Fade(_blackScreenPanel, 0, kCurtainFade))
      .Call([this] { _blackScreenPanel->object().Hide(); })
      .Wait(kHintDelay - kCurtainFade)
      .Call([this] { CallTurtorial(); });
}

void Level7_Controller::DoneLevel() {
  StopTurtorial();
  GameManager::Ins->WinningState();
}

void Level7_Controller::CallTurtorial() {
  GameTurtorialManagers::Ins->SetUpPosDragAndDropTut(_thanhChon->transform(),
                                                     _cayThong->transform(), 0);
}

void Level7_Controller::StopTurtorial() { GameTurtorialManagers::Ins->StopTurtorial(); }

}  // namespace Level7
