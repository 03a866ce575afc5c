#pragma once

#include "toolkit/actionlib/drag_follow_path.h"
#include "toolkit/actionlib/drag_object.h"

namespace ORU::ActionLib {

class DemoDragObject : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  Ref<DragObject> _dragObject0;
  Ref<DragObject> _dragObject1;
};

// Shows the progress of a drag along a path; the R key starts it over.
class DragFollowPathDemo : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override { _dragFollowPath->Init(); }
  void Update() override;

 private:
  Ref<DragFollowPath> _dragFollowPath;
  Ref<Text> _progressText;
};

// Moves an object along a path: the A key by one point, M all the way, and S stops it.
class MoveFollowPathDemo : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Update() override;

 private:
  Vec3 PointAt(int point) const;
  void MoveFrom(int point);

  Ref<Transform> _trans;
  Ref<CustomPath> _path;
  Tween _tween;
  int _count = 0;
};

}  // namespace ORU::ActionLib
