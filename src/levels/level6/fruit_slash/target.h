#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"

namespace FruitSlash {

enum class WoodType { Star, Time, BeeHoney };
std::vector<std::string_view> EnumNames(WoodType);

// One thrown thing of the slashing phase: a wood, a wood with a star or a clock, or a bee nest.
// Its pool throws it again and again; each flight can be cut once.
class Target : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  void OnTargetHit(Vec3 hitPosititon);
  // Makes it whole again before a throw.
  void ResetForces();
  // Toward +x for "LEFT", toward -x for anything else.
  void AddRandomHorizontalForce(float maxHorizontalForce, const std::string& side);

  Ref<Rigidbody2D> MyRigidbody() const { return _myRigidbody; }
  Vec3 DefaultPos() const { return _defaultPos; }
  void SetDefaultPos(Vec3 position) { _defaultPos = position; }
  Ref<SceneObject> RemoveObjectParent() const { return _removeObjectParent; }
  void SetRemoveObjectParent(Ref<SceneObject> parent) { _removeObjectParent = parent; }
  WoodType Type() const { return _type; }
  bool IsCut() const { return _slashCount != 0; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CutBeeNest();
  void CutWood(Vec3 hitPosition);
  void SendRewardIcon(Vec3 hitPosition);
  // The copy of the pieces tumbles apart and goes after a while.
  void BreakApart(Ref<SceneObject> copy);
  Ref<Image> NestImage() const;

  Ref<SceneObject> _mainPart;
  Sprite _honeyFull;
  std::vector<Sprite> _spriteHoneyList;
  Ref<SceneObject> _removeObjectParent;
  float destroyPosY = 0;
  Ref<Rigidbody2D> _myRigidbody;
  Vec3 _defaultPos;
  int _slashCount = 0;
  bool _isGotReward = false;
  Ref<SceneObject> _star;
  WoodType _type = WoodType::Star;
  Template _honeyRemovedPart;
};

}  // namespace FruitSlash
