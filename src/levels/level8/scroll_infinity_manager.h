#pragma once

#include <optional>
#include <vector>

#include "engine/prelude.h"
#include "toolkit/actionlib/rect_detection.h"

namespace Level8 {

class SnowManBodyPart;

// Judges where a part from a strip was let go: on the snowman or beside him. His area is measured
// once, when this wakes, so it is drawn large enough to hold him zoomed in as well.
class ScrollInfinityManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

 protected:
  void Awake() override;

 private:
  void OnPartReleased(SnowManBodyPart& part);

  Ref<Canvas> canvas;
  std::vector<Ref<RectTransform>> detectArea;
  std::optional<ORU::ActionLib::RectDetection> _snowManArea;
};

}  // namespace Level8
