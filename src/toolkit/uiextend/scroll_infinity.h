#pragma once

#include "engine/prelude.h"

namespace ORU::UIExtend {

// A vertical strip whose items circulate without end. It scrolls by itself or under the finger,
// and an item can be pulled out sideways. Layout is in canvas units from the mask's centre;
// dragging and speed are in world units.
class ScrollInfinity : public Component {
 public:
  // Shared by the strip and its items. `Drag`: an item is pulled out. `Break`: the finger that was
  // scrolling has strayed sideways.
  enum class State { MoveUp, MoveDown, Drag, None, Break };

  // What a move of `vt` from the press means; `None` while it is too short to tell.
  static State DetectFirstAction(Vec2 vt, bool isStay);
  static bool CheckBreak(Vec2 vt);

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  // Builds the strip, once. `host` runs the automatic scrolling.
  void Setup(int itemCount, Ref<Component> host);
  // These two do nothing on a strip that does not scroll by itself.
  void PlayAutoMove();
  void StopAutoMove();

  void Move(float deltaY);
  // Takes the direction from the vector's y and brings round the items that have left.
  void UpdateMoveDir(Vec2 currentVtDrag);

  Ref<RectTransform> MaskTrans() const { return _maskTrans; }
  State CurrentState() const { return _currentState; }
  void SetCurrentState(State state) { _currentState = state; }

 protected:
  void Awake() override;

 private:
  Routine AutoMove();
  void OnBackgroundPress(const PointerEvent& event);
  void OnBackgroundDrag(const PointerEvent& event);
  void UpdateChild();
  void PlaceAsLast(SceneObject& item);
  void PlaceAsFirst(SceneObject& item);
  float StepBetween(const SceneObject& item, const SceneObject& neighbour) const;
  SceneObject& Item(int index) const { return *_maskTrans->object().Child(index); }
  int ItemsInMask() const { return _maskTrans->object().ChildCount(); }

  Ref<RectTransform> _maskTrans;
  // Items whose anchored y passes this one's, or its negative, go to the other end.
  Ref<RectTransform> _litmitPoint;
  Ref<EventTrigger> _eventTrigger;
  Template _itemTemplate;
  int _itemCount = 1;
  int _spacing = 0;
  float _velocity = 1;
  bool _isAutoMove = true;
  bool _initAwake = false;
  // The strip only moves: it keeps its state and brings nothing round.
  bool _isStay = false;

  State _currentState = State::None;
  bool _isInit = false;
  Vec2 _lastPos;
  Ref<Component> _routineHost;
  RoutineHandle _autoMoveCorou;
};

}  // namespace ORU::UIExtend
