/*
 * Turns the safe area from pixels into anchors, which are fractions of the parent, so the parent
 * should fill the screen.
 */
#include "toolkit/common/safe_area.h"

#include "engine/prelude.h"

namespace ORU::Common {

void SafeArea::Describe(Fields& fields) {
  fields.Optional("applyTop", applyTop);
  fields.Optional("applyBot", applyBot);
  fields.Optional("applyRight", applyRight);
  fields.Optional("applyLeft", applyLeft);
}

void SafeArea::Awake() {
  Panel = GetComponent<RectTransform>();
  if (Panel) return Refresh();
  Log::Error("Cannot apply safe area - no RectTransform found on {}", object().Name());
  object().Destroy();
}

void SafeArea::Refresh() {
  // An unchanged area is skipped, so a flag switched later has no effect through Refresh until the
  // area changes.
  if (const Rect area = GetSafeArea(); area != LastSafeArea) ApplySafeArea(area);
}

Rect SafeArea::GetSafeArea() const { return Screen::SafeArea(); }

void SafeArea::ApplySafeArea(const Rect& r) {
  LastSafeArea = r;
  // A left inset of 108 pixels on a width of 1080 gives 0.1.
  const Vec2 min = r.min / Screen::Size();
  const Vec2 max = r.max / Screen::Size();
  const Vec2 oldMin = Panel->AnchorMin();
  const Vec2 oldMax = Panel->AnchorMax();
  Panel->SetAnchorMin({applyLeft ? min.x : oldMin.x, applyBot ? min.y : oldMin.y});
  Panel->SetAnchorMax({applyRight ? max.x : oldMax.x, applyTop ? max.y : oldMax.y});
}

}  // namespace ORU::Common
