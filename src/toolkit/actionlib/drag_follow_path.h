#pragma once

#include "engine/prelude.h"
#include "toolkit/actionlib/custom_path.h"
#include "toolkit/actionlib/point_dir.h"

namespace ORU::ActionLib {

// Lets the child drag an object, such as a knife, along a path in equal steps. Only drags in the
// direction that the path's anchors name count. A step after four fifths of the way the line is
// handed back to the `CutLineHost`; without one, the object goes on to the path's end.
class DragFollowPath : public Component {
 public:
  // How far a drag moves the object along `step`; nothing when it is not in direction `dir`.
  static Vec2 Project(Vec2 drag, Vec2 step, PointDir::DirOption dir);

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  // Starts listening and puts the object at the start; later calls do nothing.
  void Init();
  void Reset();

  float Progress() const { return _progress; }
  Ref<EventTrigger> DragObject() const { return _dragObject; }
  Ref<CustomPath> MovePath() const { return _movePath; }

  // After each completed step.
  Event<float> OnProgress;

 private:
  void OnPress(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void CompleteStep();
  void UpdateMoveDetail();
  float FractionAt(int point) const;
  void ArmHint();
  void ShowTurtorial();
  void PulseIfIdle();
  Vec3 Facing() const;

  Ref<EventTrigger> _dragObject;
  Ref<CustomPath> _movePath;
  int _breakPoint = 30;

  bool _isInit = false;
  int _currentPoint = 0;
  float _progress = 0;
  PointDir::DirOption _currentDir = PointDir::DirOption::None;
  Vec3 _startPos;
  Vec3 _endPos;
  Vec2 _lastPos;
  bool _isShowTurtorial = false;
  // The wait before the next pulse, or the pulse.
  Tween _hint;
};

}  // namespace ORU::ActionLib
