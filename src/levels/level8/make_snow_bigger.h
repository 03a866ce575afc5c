#pragma once

#include "engine/prelude.h"

namespace Level8 {

// A snowball that rolls in and grows a little with every drag movement, until it has turned
// almost a full circle.
class MakeSnowBigger : public Component {
 public:
  void Describe(Fields& fields) override;

  // Rolls in from the world x of `snowBall` to the middle.
  void ShowBall(Ref<SceneObject> snowBall);

  bool IsDrag() const { return _isDrag; }
  bool IsDone() const { return _isDone; }
  bool AllowedDrag() const { return _allowedDrag; }

 protected:
  void Start() override;

 private:
  void OnDrag();
  void OnEndDrag();

  Ref<EventTrigger> _eventTrigger;
  Ref<Transform> _snowImage;
  bool _isDrag = false;
  bool _isDone = false;
  bool _allowedDrag = false;
};

}  // namespace Level8
