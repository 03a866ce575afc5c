/*
 * Routes each released strip part to the snowman. It registers for the static pointer events of
 * SnowManBodyPart, compares the part's rectangle with his area, and either drops the part on him
 * or ends its preview.
 */
#include "levels/level8/scroll_infinity_manager.h"

#include "levels/level8/snow_man.h"
#include "levels/level8/snow_man_body_part.h"
#include "shell/kit/gameplay_canvas.h"

namespace Level8 {

void ScrollInfinityManager::Describe(Fields& fields) {
  fields.Optional("canvas", canvas);
  fields.Required("detectArea", detectArea);
}

void ScrollInfinityManager::OnFieldsBound() {
  // OnPartReleased uses the SnowMan of the first area without a check, so a missing one is stopped
  // here.
  if (detectArea.empty() || !detectArea.front()->GetComponent<SnowMan>()) {
    throw std::invalid_argument("expected the snowman's area as the first detectArea");
  }
}

void ScrollInfinityManager::Awake() {
  if (!canvas) canvas = GameplayCanvas(*this);
  _snowManArea.emplace(detectArea.front(), canvas->transform().LocalScale().x);
  SnowManBodyPart::OnPointerUpAfterDrag.Set(this, &ScrollInfinityManager::OnPartReleased);
  SnowManBodyPart::OnItemDragging.Set(this, [] {});
}

void ScrollInfinityManager::OnPartReleased(SnowManBodyPart& part) {
  const Ref<SnowMan> snowMan = detectArea.front()->GetComponent<SnowMan>();
  if (_snowManArea->CheckIn(part.RectTrans())) {
    snowMan->OnDrop(&part.object());
  } else {
    snowMan->StopIdle(part.PartEnum());
  }
}

}  // namespace Level8
