#pragma once

#include <memory>
#include <vector>

#include "engine/prelude.h"
#include "levels/level7/thung_do_so.h"

namespace Level7 {

// Runs the Christmas level: the child sorts the conveyor's ornaments into a pink and a red box,
// then a curtain opens on the tree, which the child decorates from a strip.
class Level7_Controller : public Component {
 public:
  static inline Ref<Level7_Controller> Ins;

  using Records = std::vector<ThungDoPrefs>;

  void Describe(Fields& fields) override;

  // A box took a drop of its own colour. Each kind has one record, so only the first such drop
  // of a kind changes anything.
  void RemoveItem(ItemTrongThungDoTypeEnum type, ItemColorsEnum color);
  // The conveyor found nothing left to sort; only the first call acts.
  void ChangeToTrangTriCayThong();
  void DoneLevel();

  Ref<SceneObject> DragParent() const { return _dragParent; }
  Ref<SceneObject> DragParentCayThong() const { return _dragParentCayThong; }
  // The kinds still to be sorted, with their box pictures.
  const Records& AllItems() const { return _allItemList; }

 protected:
  void Awake() override { Ins = this; }
  void Start() override;

 private:
  void SetupBox();
  void Setup();
  void BoxIntroduction();
  void SetupItems();
  void SpawnItems();
  void CallTurtorial();
  void StopTurtorial();

  std::shared_ptr<const ThungDoSO> _thungDoSO;
  std::vector<Ref<SceneObject>> _itemOnShowingList;
  std::vector<Ref<SceneObject>> _readyPosList;
  Records _allItemList;
  // Index for index the same kinds as `_allItemList`, with their conveyor pictures. The conveyor
  // shares it, so that it never sends a kind that has been sorted.
  std::shared_ptr<Records> _allItemOnBoardList = std::make_shared<Records>();
  Ref<SceneObject> _trangTriCayThongPanel;
  Ref<Image> _blackScreenPanel;
  Ref<SceneObject> _dragParent;
  Ref<SceneObject> _thanhChon;
  Ref<SceneObject> _cayThong;
  Ref<SceneObject> _dragParentCayThong;
  std::vector<const ThungDoSO::ThungDoBase*> _thungDoIndexList;
  bool _isDoneXepDo = false;
};

}  // namespace Level7
