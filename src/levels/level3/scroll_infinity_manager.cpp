#include "levels/level3/scroll_infinity_manager.h"

#include "levels/level3/scroll_infinity_item.h"
#include "shell/kit/gameplay_canvas.h"

namespace Level3 {
namespace {

constexpr float kPulseScale = 1.3f;

}  // namespace

void ScrollInfinityManager::Describe(Fields& fields) {
  fields.Optional("canvas", canvas);
  fields.Required("detectArea", detectArea);
}

void ScrollInfinityManager::Awake() {
  if (!canvas) canvas = GameplayCanvas(*this);
  const float canvasScale = canvas->transform().LocalScale().x;
  for (const auto& area : detectArea) _areas.emplace_back(area, canvasScale, kPulseScale);
  count.assign(detectArea.size(), 0);
  ScrollInfinityItem::OnPointerUpAfterDrag.Set(this, &ScrollInfinityManager::OnReleased);
  ScrollInfinityItem::OnItemDragging.Set(this, &ScrollInfinityManager::OnDragging);
}

ORU::ActionLib::PulsingArea& ScrollInfinityManager::AreaOf(const ScrollInfinityItem& plate) {
  return _areas.at(plate.Order() % _areas.size());
}

void ScrollInfinityManager::OnDragging(const ScrollInfinityItem& plate) {
  AreaOf(plate).Hover(plate.transform());
}

void ScrollInfinityManager::OnReleased(const ScrollInfinityItem& plate) {
  ORU::ActionLib::PulsingArea& area = AreaOf(plate);
  count.at(plate.Order() % _areas.size()) += area.CheckIn(plate.transform()) ? 1 : -1;
  area.Rest();
}

}  // namespace Level3
