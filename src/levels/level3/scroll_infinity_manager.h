#pragma once

#include <vector>

#include "engine/prelude.h"
#include "toolkit/actionlib/pulsing_area.h"

namespace Level3 {

class ScrollInfinityItem;

// Drop areas for the plates pulled out of a strip: each area pulses while its plates hover over
// it, and counts the plates let go inside it against those let go outside.
class ScrollInfinityManager : public Component {
 public:
  void Describe(Fields& fields) override;

  // Per area, by its index.
  const std::vector<int>& Counts() const { return count; }

 protected:
  void Awake() override;

 private:
  ORU::ActionLib::PulsingArea& AreaOf(const ScrollInfinityItem& plate);
  void OnDragging(const ScrollInfinityItem& plate);
  void OnReleased(const ScrollInfinityItem& plate);

  Ref<Canvas> canvas;
  std::vector<Ref<RectTransform>> detectArea;
  std::vector<ORU::ActionLib::PulsingArea> _areas;
  std::vector<int> count;
};

}  // namespace Level3
