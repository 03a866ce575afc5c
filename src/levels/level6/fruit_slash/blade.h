#pragma once

#include "engine/prelude.h"

namespace FruitSlash {

// Follows the held finger or mouse with a trail, and cuts the target under it while it moves.
// Its first child is the sparkle.
class Blade : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsCutting() const { return isCutting; }

 protected:
  void Update() override;

 private:
  void BeginCut();
  void EndCut();
  void FollowPointer();
  void CutAtBlade();

  Template bladeTrailPrefab;
  Ref<SceneObject> bladeTrailInstantion;
  std::vector<std::string> targetLayer;
  Vec3 raycastOffset{0, 0, -5};
  bool isCutting = false;
};

}  // namespace FruitSlash
