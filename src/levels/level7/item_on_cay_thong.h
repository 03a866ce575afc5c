#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level7 {

// The tree. Each decoration let go over it pops into a free place at random; when every place is
// filled, the tree sparkles and the level is won.
class ItemOnCayThong : public Component {
 public:
  void Describe(Fields& fields) override;

  // Ignored while a decoration is still popping in.
  void ShowItem(const Sprite& itemSprite);

  int FreeSlotCount() const { return static_cast<int>(_itemOnCayThongList.size()); }

 protected:
  void Start() override;

 private:
  void Pop(Ref<SceneObject> slot);

  // The places that are still free; each has an image, and a burst on its child 0.
  std::vector<Ref<SceneObject>> _itemOnCayThongList;
  bool _isAllowDrop = false;
  // Accepted drops less one.
  int _itemCounting = -1;
  int _countAllItems = 0;
};

}  // namespace Level7
