#pragma once

#include <string>

#include "engine/prelude.h"

namespace ORU::Tutorial {

// The hand that shows an idle child what to do. A hint comes after some seconds without a touch,
// goes at the next touch and keeps coming back until it is stopped. To change a hint that is
// showing, stop it in an earlier frame.
class TutorialManager : public Component {
 public:
  static constexpr const char* kResourceName = "Tutorial Canvas";
  static inline StaticEvent<> OnUserNoReact;

  // Made on first use; it goes with the scene.
  static TutorialManager& Instance();

  void Describe(Fields& fields) override;

  // Taps on a point of the world. The hand is mirrored unless `isRight`.
  void StartPointer(Vec3 pos, bool isRight);
  // Taps on something that moves.
  void StartPointer(TransformOf target, bool isRight);
  // Slides from one point of the world to another.
  void StartPointer(Vec3 startPos, Vec3 endPos, bool isRight);
  // Acts at the end of the frame, so it also ends a hint that is started later in this frame.
  void Stop();

 protected:
  void Awake() override;
  void Start() override { AttachCanvas(); }

 private:
  void AttachCanvas();
  void StartHint(Callback show);
  Routine WaitUserNoReact(Callback show);
  Routine WaitClick(Callback show);
  Routine Follow(Ref<Transform> target);
  void ShowPointer(Vec3 position, bool isRight);
  Tween SlideTo(Vec3 position);
  void Bob();
  void HidePointer();

  static inline Ref<TutorialManager> _instance;

  Ref<RectTransform> _pointerTrans;
  Ref<RectTransform> _imageTrans;
  std::string _sortingLayer = "Default";
  int _orderInLayer = 0;
  float _noReactTime = 5;

  RoutineHandle _waitUserNoReactCorou;
  RoutineHandle _follow;
};

}  // namespace ORU::Tutorial
