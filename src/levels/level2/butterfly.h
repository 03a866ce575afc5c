#pragma once

#include <string>

#include "engine/animation/skeleton_components.h"
#include "engine/prelude.h"
#include "levels/level2/screen_corners.h"

namespace Level2 {

// One butterfly of the meadow. It flies in from outside the screen and wanders in straight legs
// towards the edges, flees the spider, and tells the controller when it is tapped. The
// controller sets its identity right after making it, before it starts.
class Butterfly : public Component {
 public:
  void Describe(Fields& fields) override;

  // -1 for a butterfly that flies all level long, -2 for a decoy, else the wished one's id.
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  // Wished or decoy.
  bool IsSpecial() const { return _isSpecial; }
  void SetIsSpecial(bool isSpecial) { _isSpecial = isSpecial; }
  bool IsCaught() const { return _isCaught; }
  void SetIsCaught(bool isCaught) { _isCaught = isCaught; }

  void SetSkin(const std::string& skinName);
  // `justMoved` is the direction of the leg just flown (1 left, 2 right, 3 bottom, 4 top), or 0
  // when any may follow.
  void PickRandomPosition(int justMoved);
  // Out of the screen, away from the point the spider hangs from.
  void RunawayToRandomPosition(Ref<SceneObject> spider);
  void StopMoveButterfly();

  // The game's own corners of the screen as they stand now, kept clear of with room for the
  // net to pull the butterfly into its hoop.
  GameCorners Corners() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Leg {
    int direction = 0;
    Vec2 target;
    // The share of the drawn way that it flies.
    float kept = 0;
  };

  void Init();
  void SpawnRandomPosition();
  // From outside the screen, never from below.
  Vec2 DrawEntry() const;
  // A leg from that point, in any direction but `justMoved`.
  Leg DrawLeg(Vec2 from, int justMoved) const;
  // Out of the screen, away from the spider.
  Vec2 DrawRefuge(Vec2 from, Vec2 spider) const;
  // The best of a few draws, cut short where it would come under a corner.
  Leg ClearLeg(Vec2 from, int justMoved, const GameCorners& corners) const;
  // Whether a leg from there flies far enough before it meets a corner.
  bool CanSetOffFrom(Vec2 point, const GameCorners& corners) const;
  // Index 0 stays where it arrives; others start the next leg from there.
  void MoveButterfly(int index, Vec3 movePos, float duration);
  void SetDustEffect(bool active);
  void OnPointerClickButterfly();

  Ref<EventTrigger> _eventTrigger;
  Ref<SkeletonGraphic> _skeletonGraphic;
  Ref<SceneObject> _dustEffect;
  int _id = 0;
  bool _isSpecial = false;
  bool _isCaught = false;
  bool _allowCatch = false;
  Vec2 _leftBottomPos{0};
  Vec2 _rightTopPos{0};
  Vec2 _halfSize{0};
};

}  // namespace Level2
