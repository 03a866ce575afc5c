/*
 * Runs the cooking level as a chain of timed steps and checks. RunStage picks the foods, walks in
 * one more customer, takes the orders and shows the food strip. From there the stage waits for
 * calls: CheckAllFoodIsReadyForSource swaps foods for sauces once the dishes are on the table,
 * CheckAllFoodIsReadyForEating releases the cooked dishes, and CheckAllFoodIsReadyForNewState
 * cheers and ends the stage. EndStage then starts the next stage or wins the game. _state and
 * _numberActiveCharacter are shared by these steps and must move together.
 */
#include "levels/level3/level3_controller.h"

#include "levels/level3/character.h"
#include "levels/level3/food.h"
#include "levels/level3/item.h"
#include "levels/level3/orders.h"
#include "levels/level3/source.h"
#include "levels/level3/table.h"
#include "levels/level3/table_slot.h"
#include "shell/gameplay/game_manager.h"
#include "shell/kit/reward_stars.h"
#include "shell/kit/unlock_entry.h"

namespace Level3 {
namespace {

constexpr int kCustomers = 3;
constexpr int kFoods = 5;
constexpr float kStartDelay = 0.2f;
constexpr float kWalkInWait = 2;
// Each further customer of a stage orders this much later than the one before.
constexpr float kOrderGap = 2;
constexpr float kAfterOrderWait = 0.5f;
constexpr float kCheerDelay = 1.5f;
constexpr float kCheerSeconds = 1;
constexpr float kWinDelay = 1;
constexpr const char* kSourcePrefabKeys[] = {"_source0Prefab", "_source1Prefab", "_source2Prefab",
                                             "_source3Prefab", "_source4Prefab"};

}  // namespace

void Level3_Controller::Strip::Describe(Fields& fields) {
  fields.Required("scroll", scroll);
  fields.Required("mask", mask);
}

void Level3_Controller::Describe(Fields& fields) {
  fields.Required("_characters", _characters);
  fields.Required("_foodOnTableList", _foodOnTableList);
  fields.Required("_tableSlotList", _tableSlotList);
  fields.Required("_foodScrollInfinityTurtorial", _foodScrollInfinityTurtorial);
  fields.Required("_sourceScrollInfinityTurtorial", _sourceScrollInfinityTurtorial);
  fields.Required("_foodScrollInfinity", _foodScrollInfinity);
  fields.Required("_sourceScrollInfinity", _sourceScrollInfinity);
  fields.Required("_foodScrollInfinityState2", _foodScrollInfinityState2);
  fields.Required("_sourceScrollInfinityState2", _sourceScrollInfinityState2);
  fields.Required("_itemSO", _itemSO);
  fields.Required("_foodPrefab", _foodPrefab);
  fields.Required("_sourcePrefab", _sourcePrefab);
  fields.Required("_foodContainer", _foodContainer);
  fields.Required("_sourceContainer", _sourceContainer);
  // The gameplay scene's star counter, when the level does not name one.
  fields.Optional("_starPos", _starPos);
  fields.Required("_table", _table);
  // Sized before binding, so that each key has an element of its own to fill. A sauce without a
  // pour effect leaves its element empty.
  _sourcePrefabs.resize(std::size(kSourcePrefabKeys));
  for (std::size_t i = 0; i < std::size(kSourcePrefabKeys); ++i) {
    fields.Optional(kSourcePrefabKeys[i], _sourcePrefabs[i]);
  }
  fields.Required("_dragParent", _dragParent);
}

// Checks the least sizes when the fields are bound, so a short list stops the level here instead
// of throwing in the middle of a stage. Longer lists pass.
void Level3_Controller::OnFieldsBound() {
  if (_characters.size() < kCustomers || _foodOnTableList.size() < kCustomers ||
      _tableSlotList.size() < kCustomers) {
    throw std::invalid_argument("expected three customers, dishes and slots");
  }
  if (_itemSO->_foodItemList.size() < kFoods) throw std::invalid_argument("expected five foods");
}

const Template* Level3_Controller::SourcePrefab(int id) const {
  // Covers a negative id, one past the list and a sauce with no effect, so callers need only test
  // for null.
  if (id < 0 || id >= std::ssize(_sourcePrefabs) || !_sourcePrefabs[id]) return nullptr;
  return &*_sourcePrefabs[id];
}

void Level3_Controller::Awake() {
  // Set in Awake because foods and dishes reach the controller through Ins without testing it.
  Ins = this;
  if (!_starPos) _starPos = StarCounterStar();
  _state = _numberActiveCharacter = 0;
  _listFood.clear();
  _listSource.clear();
  GetAllItemsExist();
  for (const auto& customer : _characters) {
    if (customer->object().IsActive()) customer->object().Hide();
  }
}

void Level3_Controller::Start() {
  Init();
  Delay(this, kStartDelay, [this] { ChangeState0(); });
}

void Level3_Controller::Init() {
  // A dish that is active counts as placed on the table, so they must all start hidden.
  for (const auto& dish : _foodOnTableList) dish->Hide();
}

void Level3_Controller::GetAllItemsExist() {
  // A save that lost the sauces' entry gets the default sauces back.
  _sourceExistList = UnlockEntry(kSauceEntry).Owned();
}

const std::vector<Sprite>& Level3_Controller::FoodPictures(int food) const {
  return _itemSO->_foodItemList.at(food).foodSprite;
}

void Level3_Controller::GetRandomFood(int state) {
  // The last picks go in with the stage number, and the new ones replace them for the next stage.
  _charFood = PickFoods(state, _charLastFood);
  _charLastFood = _charFood;
}

void Level3_Controller::RunStage() {
  // Keeps the count one above _state: 1, 2 and 3 customers in stages 0, 1 and 2. ActiveCount
  // bounds the loops over customers, so this comes before the sequence.
  ++_numberActiveCharacter;
  // Grows with the stage so that the strip comes half a second after the last order is due. In
  // stage 2 the orders start at 0, 2 and 4 seconds and the wait is 4.5.
  const float afterOrders = kAfterOrderWait + kOrderGap * static_cast<float>(_state);
  Sequence(this)
      .Call([this] {
        GetRandomFood(_state);
        // Reads the owned sauces again, so one unlocked since the last stage counts. Stage 0 has
        // them from Awake.
        if (_state > 0) GetAllItemsExist();
      })
      .Call([this] { ShowCharacter(_state); })
      .Wait(kWalkInWait)
      .Call([this] { TakeOrders(); })
      .Wait(afterOrders)
      .Call([this] {
        if (_state > 0) SetUpSlots();
        ShowStageFoodScroll();
      });
}

void Level3_Controller::ShowCharacter(int index) { _characters.at(index)->MoveToReadyPos(); }

void Level3_Controller::CharacterChooseItem(int indexCharacter, int, float delayTime,
                                            const Sprite& itemImage) {
  Character& customer = *_characters.at(indexCharacter);
  customer.SetId(indexCharacter);
  customer.InitWantSomething(delayTime, itemImage);
}

void Level3_Controller::TakeOrders() {
  std::vector<int> needs;
  for (int i = 0; i < ActiveCount(); ++i) {
    // The front picture is the raw food.
    CharacterChooseItem(i, i, kOrderGap * static_cast<float>(i), FoodPictures(Food(i)).front());
    needs.push_back(Food(i));
  }
  _table->Setup(needs);
  if (_state == 0) {
    // The first stage sets up every slot with customer 0's food and the fixed sauces 0, 1 and 2,
    // whatever is owned. Later stages leave this to SetUpSlots, after the orders.
    for (const auto& slot : _tableSlotList) {
      slot->GetComponent<TableSlot>()->Init({0, 1, 2}, FoodPictures(Food(0)));
    }
  } else {
    // The pieces of the stage before are already destroyed, so their old references are dropped
    // before the strips add new ones.
    _listFood.clear();
    _listSource.clear();
  }
}

void Level3_Controller::SetUpSlots() {
  for (int i = 0; i < ActiveCount(); ++i) {
    _tableSlotList.at(i)->GetComponent<TableSlot>()->Init(_sourceExistList, FoodPictures(Food(i)));
    _characters.at(i)->Init(_sourceExistList);
  }
}

void Level3_Controller::ShowStageFoodScroll() {
  switch (_state) {
    case 0:
      return ShowFoodScrollTurtorial();
    case 1:
      return ShowFoodScroll();
    default:
      return ShowFoodScrollState2();
  }
}

void Level3_Controller::CheckAllFoodIsReadyForSource() {
  for (int i = 0; i < ActiveCount(); ++i) {
    // One hidden dish means a food is still missing, so the food phase goes on.
    if (!_foodOnTableList.at(i)->IsActive()) return;
  }
  DestroyFood();
  switch (_state) {
    case 0:
      // The first stage's strip vanishes at once, while the later ones slide out.
      _foodScrollInfinityTurtorial.scroll->object().Hide();
      ShowSourceScrollTurtorial();
      break;
    case 1:
      HideScroll(_foodScrollInfinity.scroll);
      ShowSourceScroll();
      break;
    default:
      HideScroll(_foodScrollInfinityState2.scroll);
      ShowSourceScrollState2();
      break;
  }
  for (int i = 0; i <= _state; ++i) _tableSlotList.at(i)->GetComponent<TableSlot>()->ChangeSource();
  // Opens every slot to the pointer, also those without a customer in this stage.
  for (const auto& slot : _tableSlotList) slot->GetComponent<Image>()->SetRaycastTarget(true);
}

// Runs whenever a dish finishes cooking. With two of three done, those two customers get the
// cooked picture and the method stops; the third call goes on to serve all of them together.
void Level3_Controller::CheckAllFoodIsReadyForEating() {
  bool allCooked = true;
  for (int i = 0; i < ActiveCount(); ++i) {
    if (!_foodOnTableList.at(i)->GetComponent<Item>()->FinishedCooking()) {
      allCooked = false;
    } else {
      _characters.at(i)->WantSomethingOnlyChangeImageDone(FoodPictures(Food(i)).back());
    }
  }
  if (!allCooked) return;
  for (int i = 0; i < ActiveCount(); ++i) {
    SceneObject& dishObject = *_foodOnTableList.at(i);
    Item& dish = *dishObject.GetComponent<Item>();
    // Every dish is cooked by now, so this passes over those that are hidden.
    if (!dish.FinishedCooking() || !dishObject.IsActive()) continue;
    _characters.at(i)->FinishCooking();
    // Item::Init turned this off, so the dishes can be taken only from here on.
    dish.GetImage()->SetRaycastTarget(true);
    dish.GetCanvasGroup()->SetBlocksRaycasts(true);
    dish.GetCanvasGroup()->SetInteractable(true);
  }
}

// Call it once when the last customer has eaten: each call that passes the loop starts its own
// timers and so its own end of stage.
void Level3_Controller::CheckAllFoodIsReadyForNewState() {
  for (int i = 0; i < ActiveCount(); ++i) {
    if (!_characters.at(i)->HasEaten()) return;
  }
  Delay(this, kCheerDelay, [this] {
    for (int i = 0; i < ActiveCount(); ++i) _characters.at(i)->CongratulationAnim();
    // Started inside the first delay, so the stage ends 2.5 seconds after the check passes.
    Delay(this, kCheerSeconds, [this] { EndStage(); });
  });
}

void Level3_Controller::EndStage() {
  DestroySources();
  switch (_state) {
    case 0:
      _sourceScrollInfinityTurtorial.scroll->object().Hide();
      return ChangeState1();
    case 1:
      HideScroll(_sourceScrollInfinity.scroll);
      return ChangeState2();
    default:
      HideScroll(_sourceScrollInfinityState2.scroll);
      // The win comes one second after the last strip begins to slide out.
      Delay(this, kWinDelay, [] { GameManager::Ins->WinningState(); });
  }
}

void Level3_Controller::SetFoodTouchable(bool touchable) {
  // Does nothing in the sauce phase, so a food that lands late changes nothing there.
  if (_stateName != kFoodState) return;
  for (const auto& food : _listFood) {
    if (!food) continue;
    food->GetCanvasGroup()->SetBlocksRaycasts(touchable);
    food->GetCanvasGroup()->SetInteractable(touchable);
  }
}

// A piece that is in the child's hand, or that the table hid, lies outside its container; it
// goes too.
void Level3_Controller::DestroyFood() {
  for (const auto& piece : _foodContainer->Children()) piece->Destroy();
  for (const auto& food : _listFood) {
    if (food) food->object().Destroy();
  }
}

void Level3_Controller::DestroySources() {
  // Clears the container first and then the list, which also reaches bottles that were moved out
  // of the container.
  for (const auto& bottle : _sourceContainer->Children()) bottle->Destroy();
  for (const auto& source : _listSource) {
    if (source) source->object().Destroy();
  }
}

}  // namespace Level3
