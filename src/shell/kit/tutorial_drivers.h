#pragma once

#include <vector>

#include "engine/prelude.h"

// The drivers let a level's template carry its hints. All of them move the one shared hand.
class TurtorialDriver : public Component {
 public:
  // Ends whatever hint is showing, whoever started it.
  void StopTurtorial();
};

// Shows a drag from the first of `pos` to the second as soon as it starts.
class DragDropTurtorial : public TurtorialDriver {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  std::vector<Ref<Transform>> pos;

 protected:
  void Start() override;
};

// Shows a tap on `_pointTo`, or else on itself, as soon as it starts.
class PointToObjectTurtorial : public TurtorialDriver {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  Ref<SceneObject> _pointTo;
};

// Shows the hints that a level asks for. A hint on something absent or hidden stops the hand.
class GameTurtorialManagers : public TurtorialDriver {
 public:
  static inline Ref<GameTurtorialManagers> Ins;

  void SetUpPosDragAndDropTut(Ref<Transform> pos0, Ref<Transform> pos1, float delayTime = 0);
  void SetUpPosPointToGOTut(Ref<SceneObject> pointTo);

  // The ends of the last drag that was shown.
  std::vector<Ref<Transform>> posList;

 protected:
  void Awake() override { Ins = this; }
};
