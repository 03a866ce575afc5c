/*
 * Holds one friend's upper-cased name, home position and seating state for the level controller. A
 * friend starts unseated; SetIsInPos(true) stops its drags from being forwarded and turns ResetPos
 * into a no-op.
 */
#pragma once

#include <string>

#include "engine/prelude.h"
#include "toolkit/animation/animation_spine_controller.h"

namespace Level5 {

// A friend who waits to be dragged into a tent.
class Character : public Component {
 public:
  void Describe(Fields& fields) override;

  void AllowDrag(bool block);
  void SetCharacterAnimation(const std::string& animationName, bool loop, bool hasEvent = false,
                             Callback callback = {});
  void StopCurrentAnimation() { _spineControl->StopCurrentAnimation(); }
  // Walks an unseated friend home, shaking its head.
  void ResetPos();

  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  // Read from the transform in Start, so it is all zeros until then.
  Vec3 DefaultPos() const { return _defaultPos; }
  bool IsInPos() const { return _isInPos; }
  void SetIsInPos(bool isInPos) { _isInPos = isInPos; }
  const std::string& CharacterName() const { return _characterName; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Init();

  Ref<ORU::Animation::AnimationSpineController> _spineControl;
  ORU::Animation::AnimationSpineController::SpineAnim _anim;
  std::string _characterName;
  bool _allowDrag = false;
  int _id = -1;
  Ref<CanvasGroup> _canvasGroup;
  Vec3 _defaultPos{};
  // The parent found in Awake. ResetPos leaves the friend where it hangs when this is empty.
  Ref<SceneObject> _oldParent;
  bool _isInPos = false;
  Ref<EventTrigger> eventTrigger;
};

}  // namespace Level5
