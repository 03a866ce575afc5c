/*
 * Scores plate releases per detection area. Awake builds the areas with the canvas scale and
 * subscribes OnReleased, which adds 1 for a plate inside its area and takes 1 off otherwise, so a
 * count can go below zero.
 */
#include "levels/level3/scroll_infinity_manager.h"

#include "levels/level3/scroll_infinity_item.h"
#include "shell/kit/gameplay_canvas.h"

namespace Level3 {

void ScrollInfinityManager::Describe(Fields& fields) {
  fields.Optional("canvas", canvas);
  fields.Required("detectArea", detectArea);
}

void ScrollInfinityManager::Awake() {
  if (!canvas) canvas = GameplayCanvas(*this);
  const float canvasScale = canvas->transform().LocalScale().x;
  for (const auto& area : detectArea) _areas.emplace_back(area, canvasScale);
  count.assign(detectArea.size(), 0);
  ScrollInfinityItem::OnPointerUpAfterDrag.Set(this, &ScrollInfinityManager::OnReleased);
}

void ScrollInfinityManager::OnReleased(const ScrollInfinityItem& plate) {
  // Plates share the areas in turn: with 3 areas, plate 7 belongs to area 1. At least one area is
  // needed, as the modulo divides by their number.
  const std::size_t area = plate.Order() % _areas.size();
  count.at(area) += _areas[area].CheckIn(plate.transform()) ? 1 : -1;
}

}  // namespace Level3
