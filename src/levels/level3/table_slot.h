#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "levels/level3/item_so.h"

namespace Level3 {

class Character;
class Item;
class Source;

// One place on the grill: it holds a dish, makes a bottle held over it pour, and pays a star for
// each wanted sauce held there long enough.
class TableSlot : public Component, public TriggerListener {
 public:
  // No sauce is left to want.
  static constexpr int kNoSource = -10;

  void Describe(Fields& fields) override;

  bool IsInPos() const { return _isInPos; }
  void SetIsInPos(bool isInPos) { _isInPos = isInPos; }
  int SourceIndex() const { return _sourceIndex; }

  void Init(std::vector<int> sourceNeedList, std::vector<Sprite> foodProcessList);
  void ChangeSource();

  void OnTriggerEnter(Collider2D& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Ref<Source> PouringBottle(Collider2D& other) const;
  Item& Dish() const { return *_dish; }
  void StartCooking();
  SceneObject& StarHolder() const { return *object().Child(1); }
  void PayStar();

  // Emptied as the sauces are asked for.
  std::vector<int> _sourceNeedList;
  std::vector<Sprite> _foodProcessList;
  // Child 0 at first; it leaves the slot while it is carried.
  Ref<Item> _dish;
  Ref<Character> _character;
  std::shared_ptr<const ItemSO> _itemSO;
  Ref<Source> _nowSource;
  bool _isInPos = false;
  int _sourceIndex = -1;
  bool _sourceIsInside = false;
  float _countTimeDefault = 3;
  float _countTimeLeft = 3;
  int _countingStay = 0;
};

}  // namespace Level3
