/*
 * Turns the finger's place along a line into the fill of an image. `_isAllowCutting` gates the
 * drag, and AllowCutting keeps it in step with whether the line takes the pointer.
 */
#include "shell/prototype/line.h"

namespace ItemDragDropController {

void Line::Describe(Fields& fields) {
  fields.Required("_lineFill", _lineFill);
  fields.Required("_startPos", _startPos);
  fields.Required("_endPos", _endPos);
}

void Line::Start() {
  _isAllowCutting = false;
  Listen(EventTriggerType::Drag, [this](const PointerEvent& event) { OnDrag(event); });
  Listen(EventTriggerType::EndDrag, [this] { OnEndDrag(); });
  Listen(EventTriggerType::PointerExit, [this] { OnPointerExit(); });
}

void Line::AllowCutting(bool allowCutting) {
  if (!object().IsActive()) return;
  _isAllowCutting = allowCutting;
  TakePointer(allowCutting);
}

void Line::OnDrag(const PointerEvent& event) {
  const Ref<Image> fill = _lineFill->GetComponent<Image>();
  if (!_isAllowCutting || !fill) return;
  Log::Info("Drag");
  const Vec2 line = PositionOf(_endPos) - PositionOf(_startPos);
  const Vec2 finger = event.WorldPosition() - PositionOf(_startPos);
  // Projects the finger onto the line: with the line (4, 0) and the finger at (1, 3) from its
  // start, the share is 4 / 16 = 0.25. Ends that coincide count as full, which avoids dividing by
  // zero.
  const float share = line == Vec2() ? 1 : glm::dot(finger, line) / glm::dot(line, line);
  _averageDistance = glm::clamp(share, 0.0f, 1.0f);
  fill->SetFillAmount(_averageDistance);
}

void Line::OnEndDrag() {
  if (!_isAllowCutting) return;
  Log::Info("EndDrag");
  AllowCutting(true);
}

void Line::OnPointerExit() {
  Log::Info("Exit");
  AllowCutting(true);
}

}  // namespace ItemDragDropController
