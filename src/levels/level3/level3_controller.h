/*
 * Declares the level's director, which other components reach through Ins. Three private steps,
 * ChangeState0 to ChangeState2, all lead into RunStage, and the three public checks move a stage
 * forward when something on the table or a customer changes. The strip methods fill _listFood and
 * _listSource, which blocking and clean-up later walk through. _stateName tells which of the two
 * phases is on.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "levels/level3/item_so.h"
#include "levels/level3/orders.h"

namespace Level3 {

class Character;
class Food;
class Source;
class Table;

// The cooking level: three stages of one, two and three customers. Each stage takes the orders,
// offers the raw foods, then the sauces while the dishes cook, and serves.
class Level3_Controller : public Component {
 public:
  // Filled in Awake; one controller at a time is reachable here.
  static inline Ref<Level3_Controller> Ins;
  // The unlock entry that holds the owned sauces.
  static constexpr int kSauceEntry = 2;
  // Compared with _stateName to choose what a strip is filled with, and also handed to the pieces.
  static constexpr const char* kFoodState = "FOOD";
  static constexpr const char* kSourceState = "SOURCE";

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  const ItemSO& GetItemSO() const { return *_itemSO; }
  Ref<SceneObject> StarPos() const { return _starPos; }
  int State() const { return _state; }
  const std::string& StateName() const { return _stateName; }
  // The pour effect of a sauce; null for one that has none.
  const Template* SourcePrefab(int id) const;

  void CheckAllFoodIsReadyForSource();
  void CheckAllFoodIsReadyForEating();
  void CheckAllFoodIsReadyForNewState();
  void BlockAllItem() { SetFoodTouchable(false); }
  void RemoveBlockAllItem() { SetFoodTouchable(true); }

  // The strips.
  void ShowFoodScrollTurtorial();
  void ShowSourceScrollTurtorial();
  void ShowFoodScroll();
  void ShowSourceScroll();
  void ShowFoodScrollState2();
  void ShowSourceScrollState2();
  void UpdateFoodScroll();
  void UpdateFoodScrollState2();
  void UpdateAnotherScroll(Ref<RectTransform> scroll, Ref<SceneObject> mask);
  void HideScroll(Ref<RectTransform> scroll);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // A strip's moving part and the object whose children are its plates; the number of children
  // sets the number of pieces.
  struct Strip {
    void Describe(Fields& fields);

    Ref<RectTransform> scroll;
    Ref<SceneObject> mask;
  };

  void Init();
  void GetAllItemsExist();
  void GetRandomFood(int state);
  void ChangeState0() { RunStage(); }
  // Raises the stage number before RunStage, which reads it for the foods, the waits and the
  // newcomer's index.
  void ChangeState1() {
    ++_state;
    RunStage();
  }
  void ChangeState2() {
    ++_state;
    RunStage();
  }
  void RunStage();
  void TakeOrders();
  void SetUpSlots();
  void ShowStageFoodScroll();
  void ShowCharacter(int index);
  void CharacterChooseItem(int indexCharacter, int indexItemNeed, float delayTime,
                           const Sprite& itemImage);
  void EndStage();
  void SetFoodTouchable(bool touchable);
  void DestroyFood();
  void DestroySources();
  void SlideIn(Ref<RectTransform> scroll, const char* stateName);
  void FillFood(const Strip& strip);
  void FillSources(const Strip& strip);
  // Takes a customer's index and gives the food it ordered. Inside the class this name hides the
  // type Food, which is why the list below is spelled Level3::Food.
  int Food(int customer) const { return _charFood.at(customer); }
  const std::vector<Sprite>& FoodPictures(int food) const;
  int ActiveCount() const { return _numberActiveCharacter; }

  std::vector<Ref<Character>> _characters;
  std::vector<Ref<SceneObject>> _foodOnTableList;
  std::vector<Ref<SceneObject>> _tableSlotList;
  Strip _foodScrollInfinityTurtorial;
  Strip _sourceScrollInfinityTurtorial;
  Strip _foodScrollInfinity;
  Strip _sourceScrollInfinity;
  Strip _foodScrollInfinityState2;
  Strip _sourceScrollInfinityState2;
  std::shared_ptr<const ItemSO> _itemSO;
  Template _foodPrefab;
  Template _sourcePrefab;
  Ref<SceneObject> _foodContainer;
  Ref<SceneObject> _sourceContainer;
  Ref<SceneObject> _starPos;
  Ref<Table> _table;
  // Indexed by sauce id; an empty element is a sauce with no pour effect.
  std::vector<std::optional<Template>> _sourcePrefabs;
  Ref<SceneObject> _dragParent;

  // Keep pieces reachable after they leave their container, as when one is being dragged.
  std::vector<Ref<Level3::Food>> _listFood;
  std::vector<Ref<Source>> _listSource;
  Orders _charFood{};
  Orders _charLastFood{};
  // Ids of the owned sauces; a bottle whose id is not in it is set up as locked.
  std::vector<int> _sourceExistList;
  int _state = 0;
  // One more than _state while a stage runs.
  int _numberActiveCharacter = 0;
  // Empty until the first strip slides in.
  std::string _stateName;
};

}  // namespace Level3
