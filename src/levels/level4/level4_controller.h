#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "levels/level4/table_cloth_so.h"
#include "shell/kit/accept_button.h"

namespace Level4 {

class Character;
class TableCloth;

// Runs the picnic: first the child picks a table cloth, then the friends sit down and eat one
// round of food after another. Each round pays five stars; the last one wins the level.
class Level4_Controller : public Component {
 public:
  static inline Ref<Level4_Controller> Ins;

  static inline StaticEvent<Ref<SceneObject>> onClickChooseTableCloth;
  static inline StaticEvent<Ref<SceneObject>> onBeginDragFood;
  static inline StaticEvent<Ref<SceneObject>> onEndDragFood;
  // The dragged object, then the friend it was dropped on.
  static inline StaticEvent<Ref<SceneObject>, Ref<SceneObject>> onDropCharacter;

  void Describe(Fields& fields) override;

  void OnClickChooseTableCloth(Ref<SceneObject> tableCloth) {
    onClickChooseTableCloth.Raise(tableCloth);
  }
  void OnBeginDragFood(Ref<SceneObject> draggingGO) { onBeginDragFood.Raise(draggingGO); }
  void OnEndDragFood(Ref<SceneObject> draggingGO) { onEndDragFood.Raise(draggingGO); }
  void OnDropCharacter(Ref<SceneObject> draggingGO, Ref<SceneObject> food) {
    onDropCharacter.Raise(draggingGO, food);
  }

  // Ends the round once all three friends have eaten.
  void CheckItemsInPos();

  int ChosenTableClothId() const { return _chosenTableClothId; }
  const std::string& CurrentFoodType() const { return _currentFoodType; }

 protected:
  void Awake() override { Ins = this; }
  void Start() override { Init(); }

 private:
  // Choosing the cloth.
  void Init();
  void SetIdForTableClothes();
  void GetAllItemsExist();
  void ShowChooseTableClothPanel();
  void ShowTableClothes();
  void HideTableClothes();
  void PickTableClotheById(Ref<SceneObject> tableClothGO);
  void ShowChosenPicture(int id);
  void WipeChosenPicture();
  void ShowGameplayPanel();

  // Serving.
  void ShowFoodOnTable();
  void PickRandomFood();
  const Template& RoundTemplate(const std::string& foodType) const;
  Sprite WishFor(const std::string& foodType, int friendIndex) const;
  void BeginDragFood(Ref<SceneObject> draggingGO);
  void EndDragFood(Ref<SceneObject> draggingGO);
  void DropCharacter(Ref<SceneObject> draggingGO, Ref<SceneObject> character);
  bool IsPortionOfRound(const SceneObject& dragged) const;
  // Whether the round's rules let this friend eat it; a refusal has been shown when not.
  bool RoundAccepts(const SceneObject& dragged, Character& friendToFeed);
  void Refuse(Character& friendToFeed);
  void Feed(const SceneObject& dragged, Character& friendToFeed);
  void SitIdleWhileHungry();
  void PayRound();

  Ref<SceneObject> _level;
  Ref<SceneObject> _chooseTableClothPanel;
  Ref<SceneObject> _gameplayPanel;
  Ref<Image> _chosenTableCloth;
  Ref<SceneObject> _tableClothContainer;
  std::vector<Ref<TableCloth>> _tableClothList;
  Ref<Image> _blankRuler;
  Ref<AcceptButton> _acceptButton;
  Ref<Image> _bowlGO;
  Ref<Image> _tableGO;
  Ref<SceneObject> _foodSpawnPos;
  std::vector<std::string> _foodList;
  std::vector<Ref<Character>> _dropFoodList;
  Template _donutFoodController;
  Template _waterMelonFoodController;
  Template _milkFoodController;
  Template _cakeFoodController;
  Ref<SceneObject> _currentFood;
  Ref<SceneObject> _starContainer;
  std::vector<Ref<SceneObject>> _starPosContainer;
  Ref<SceneObject> _starCountGO;
  Sprite _milkSprite;
  Sprite _donutSprite;
  Sprite _watermelonSprite;
  Sprite _cakeTobrikSprite;
  Sprite _cakeMerinSprite;
  Sprite _cakeJuvSprite;
  std::vector<Ref<Character>> _characters;
  std::vector<Ref<SceneObject>> _startPosList;
  std::vector<Ref<SceneObject>> _endPosList;
  std::shared_ptr<const TableClothSO> _tableClothSO;

  int _chosenTableClothId = -1;
  bool _allowChooseTableCloth = false;
  std::string _currentFoodType;
  int checkItem = 0;
};

}  // namespace Level4
