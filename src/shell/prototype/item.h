#pragma once

#include "shell/prototype/pointer_target.h"

namespace ItemDragDropController {

// A piece of food. It hands the first drag event of a gesture to the controller, and glides home
// when it is let go.
class Item : public PointerTarget {
 public:
  void AllowDrag(bool allowDrag);
  void ResetPos();

  bool IsInPos() const { return _isInPos; }
  void SetIsInPos(bool isInPos) { _isInPos = isInPos; }

 protected:
  void Start() override;

 private:
  void OnDrag();

  Vec3 _defaultPos;
  bool _isAllowDrag = false;
  bool _isInPos = false;
};

}  // namespace ItemDragDropController
