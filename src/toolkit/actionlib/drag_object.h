#pragma once

#include "engine/prelude.h"

namespace ORU::ActionLib {

// Lets its object be dragged freely, by the point at which it was grabbed.
class DragObject : public Component {
 public:
  void Describe(Fields& fields) override;

  // Starts listening, unless it does already.
  void Init();
  void RemoveAllListener();

  bool IsDragable() const { return _isDragable; }
  Ref<Engine::EventTrigger> EventTrigger() const { return _eventTrigger; }

 private:
  void OnPress(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);

  Ref<Engine::EventTrigger> _eventTrigger;
  bool _isDragable = true;
  bool _isInit = false;
  Vec2 _deltaVt;
};

}  // namespace ORU::ActionLib
