#pragma once

#include "engine/prelude.h"

namespace Level2 {

// The dung beetle: it crawls in from one edge of the screen, crosses to another in 8 seconds and
// goes. Tapping it is a wrong catch, which the controller answers.
class BoHung : public Component {
 public:
  // Sides: 0 left, 1 top, 2 right, 3 bottom. Leaves by any side but `randomIndex`.
  void PickRandomPosition(int randomIndex);
  void StopMoveBoHung();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  void SpawnRandomPosition();
  void MoveBoHung(Vec3 movePos, float duration);
  void OnPointerClickBoHung();

  Ref<EventTrigger> _eventTrigger;
  Vec2 _leftBottomPos{0};
  Vec2 _rightTopPos{0};
};

}  // namespace Level2
