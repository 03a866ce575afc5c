#pragma once

#include <optional>
#include <vector>

#include "toolkit/actionlib/pulsing_area.h"
#include "toolkit/uiextend/scroll_infinity.h"

namespace Level7 {

class CayThongDecor;

// Gives the strip its decorations, makes the tree pulse while one hovers over it, and hands the
// tree each one let go over it.
class ScrollInfinityManager : public Component {
 public:
  static inline Ref<ScrollInfinityManager> Ins;

  void Describe(Fields& fields) override;

  // Item i of the strip shows sprite i.
  void GetAllItems(const std::vector<Sprite>& itemSpriteList);

 protected:
  void Awake() override;

 private:
  void OnItemDragging(CayThongDecor& item);
  void OnPointerUpAfterDrag(CayThongDecor& item);

  Ref<Canvas> canvas;
  Ref<ORU::UIExtend::ScrollInfinity> scrollInfinity;
  // The tree's area; it must not move or resize once the manager has woken.
  Ref<RectTransform> detectArea;
  std::optional<ORU::ActionLib::PulsingArea> _detection;
};

}  // namespace Level7
