#include "toolkit/actionlib/drag_follow_path.h"

#include "toolkit/actionlib/cut_line_host.h"
#include "toolkit/common/master.h"

namespace ORU::ActionLib {
namespace {

using Dir = PointDir::DirOption;

constexpr int kMinBreakPoint = 10;
constexpr int kMaxBreakPoint = 50;
// A line is finished by the step that starts at exactly this progress, so the number of steps has
// to be a multiple of five.
constexpr float kHandOverProgress = 0.8f;
constexpr int kBreakPointMultiple = 5;

constexpr float kHintDelay = 3;
constexpr float kHintUntilProgress = 0.9f;
constexpr struct {
  float scale;
  float seconds;
} kHintPulse[] = {{1.1f, 0.4f}, {0.9f, 0.4f}, {1, 0.2f}};

bool Heads(Vec2 drag, Dir dir) {
  return (dir == Dir::Up && drag.y > 0) || (dir == Dir::Down && drag.y < 0) ||
         (dir == Dir::Left && drag.x < 0) || (dir == Dir::Right && drag.x > 0);
}

}  // namespace

Vec2 DragFollowPath::Project(Vec2 drag, Vec2 step, Dir dir) {
  if (!Heads(drag, dir)) return {};
  if (step.x == 0) return {0, drag.y};
  if (step.y == 0) return {drag.x, 0};

  // The shorter of two moves along the step: as far along the allowed axis as the drag went, and
  // as long as the whole drag.
  const int axis = dir == Dir::Left || dir == Dir::Right ? 0 : 1;
  const Vec2 alongAxis = step * (drag[axis] / step[axis]);
  const Vec2 ofSameLength = glm::normalize(step) * glm::length(drag);
  return glm::abs(alongAxis.x) > glm::abs(ofSameLength.x) ? ofSameLength : alongAxis;
}

void DragFollowPath::Describe(Fields& fields) {
  fields.Required("dragObject", _dragObject);
  fields.Required("movePath", _movePath);
  fields.Optional("breakPoint", _breakPoint);
}

void DragFollowPath::OnFieldsBound() {
  if (_breakPoint < kMinBreakPoint || _breakPoint > kMaxBreakPoint ||
      _breakPoint % kBreakPointMultiple != 0) {
    throw std::invalid_argument("expected a breakPoint of 10, 15, ... 50; no other ends the line");
  }
}

void DragFollowPath::Init() {
  if (std::exchange(_isInit, true)) return;
  using Common::Master::AddEventTriggerListener;
  using enum EventTriggerType;
  AddEventTriggerListener(_dragObject, PointerDown, this, &DragFollowPath::OnPress);
  AddEventTriggerListener(_dragObject, Drag, this, &DragFollowPath::OnDrag);
  AddEventTriggerListener(_dragObject, EndDrag, this, &DragFollowPath::ArmHint);
  Reset();
  ArmHint();
}

void DragFollowPath::Reset() {
  _progress = 0;
  _currentPoint = 0;
  UpdateMoveDetail();
  _dragObject->transform().SetPosition(_startPos);
}

void DragFollowPath::OnPress(const PointerEvent& event) {
  _isShowTurtorial = false;
  _lastPos = event.WorldPosition();
}

void DragFollowPath::OnDrag(const PointerEvent& event) {
  const Vec2 pointer = event.WorldPosition();
  const Vec2 drag = pointer - std::exchange(_lastPos, pointer);
  const Vec3 move{Project(drag, _endPos - _startPos, _currentDir), 0};
  if (move == Vec3()) return;

  Transform& dragged = _dragObject->transform();
  if (glm::distance(dragged.Position(), _endPos) > glm::length(move)) {
    dragged.SetPosition(dragged.Position() + move);
  } else if (const auto host = CutLineHost::Current; host && _progress == kHandOverProgress) {
    host->SetLineIndex(host->PathIndex() + 1);
  } else if (_currentPoint < _breakPoint) {
    CompleteStep();
  }
}

void DragFollowPath::CompleteStep() {
  _dragObject->transform().SetPosition(_endPos);
  _progress = FractionAt(++_currentPoint);
  OnProgress.Raise(_progress);
  UpdateMoveDetail();
}

void DragFollowPath::UpdateMoveDetail() {
  const int anchor = _movePath->GetInforPath(FractionAt(_currentPoint)).segment;
  const Dir dir = _movePath->object().Child(anchor)->GetComponent<PointDir>()->Dir();
  if (dir != Dir::None) _currentDir = dir;
  _startPos = _movePath->GetPos(FractionAt(_currentPoint));
  _endPos = _movePath->GetPos(FractionAt(_currentPoint + 1));
}

float DragFollowPath::FractionAt(int point) const {
  return static_cast<float>(point) / static_cast<float>(_breakPoint);
}

// One hint at a time: each end of a drag starts the wait again, and a pulse it cuts short leaves
// the object at rest.
void DragFollowPath::ArmHint() {
  _isShowTurtorial = true;
  if (_hint.IsActive()) {
    _hint.Kill();
    _dragObject->transform().SetLocalScale(Facing());
  }
  ShowTurtorial();
}

void DragFollowPath::ShowTurtorial() {
  _hint = Delay(this, kHintDelay, [this] { PulseIfIdle(); });
}

void DragFollowPath::PulseIfIdle() {
  if (!_isShowTurtorial || _progress >= kHintUntilProgress) return;
  const Vec3 facing = Facing();
  const Sequence pulse(this);
  for (const auto [scale, seconds] : kHintPulse) {
    pulse.Append(Scale(_dragObject, facing * scale, seconds));
  }
  pulse.Call([this] { ShowTurtorial(); });
  _hint = pulse;
}

// The knife of every other line is mirrored.
Vec3 DragFollowPath::Facing() const {
  const auto host = CutLineHost::Current;
  return {host && host->PathIndex() % 2 == 1 ? -1 : 1, 1, 1};
}

}  // namespace ORU::ActionLib
