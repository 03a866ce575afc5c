#pragma once

#include "shell/prototype/pointer_target.h"

namespace ItemDragDropController {

// A cutting line that fills as the finger slides along it, once the pointer has left it a first
// time.
class Line : public PointerTarget {
 public:
  void Describe(Fields& fields) override;
  void AllowCutting(bool allowCutting);

 protected:
  void Start() override;

 private:
  void OnDrag(const PointerEvent& event);
  void OnEndDrag();
  void OnPointerExit();

  Ref<SceneObject> _lineFill;
  Ref<SceneObject> _startPos;
  Ref<SceneObject> _endPos;
  float _averageDistance = 0;
  bool _isAllowCutting = false;
};

}  // namespace ItemDragDropController
