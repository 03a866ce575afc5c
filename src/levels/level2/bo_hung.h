#pragma once

#include <optional>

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
  // A point beyond any other side, in the half of it across the origin.
  Vec2 ExitAwayFrom(int side) const;
  // One whose straight way there keeps clear of the game's own corners of the screen, if a few
  // draws find it.
  std::optional<Vec2> ClearExitAwayFrom(int side) const;
  void MoveBoHung(Vec3 movePos, float duration);
  void OnPointerClickBoHung();

  Ref<EventTrigger> _eventTrigger;
  Vec2 _leftBottomPos{0};
  Vec2 _rightTopPos{0};
  Vec2 _halfSize{0};
};

}  // namespace Level2
