#pragma once

#include <vector>

#include "engine/prelude.h"
#include "toolkit/actionlib/rect_detection.h"

namespace Level3 {

class ScrollInfinityItem;

// Areas for the plates pulled out of a strip: each counts the plates let go inside it against those
// let go outside. Letting go of a plate drops nothing, so no area pulses under one: it would
// promise a drop that does not come.
class ScrollInfinityManager : public Component {
 public:
  void Describe(Fields& fields) override;

  // Per area, by its index.
  const std::vector<int>& Counts() const { return count; }

 protected:
  void Awake() override;

 private:
  void OnReleased(const ScrollInfinityItem& plate);

  Ref<Canvas> canvas;
  std::vector<Ref<RectTransform>> detectArea;
  std::vector<ORU::ActionLib::RectDetection> _areas;
  std::vector<int> count;
};

}  // namespace Level3
