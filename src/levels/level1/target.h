#pragma once

#include <vector>

#include "engine/prelude.h"

namespace ParticleRunning {

// An obstacle on the slope: a patch with fruit over it, or the wing. It dresses its fruit and
// patch with random pictures, and puts them back when it is reused.
class Target : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 DefaultPos() const { return _defaultPos; }
  void SetDefaultPos(Vec3 position) { _defaultPos = position; }

  // Back to where it was released, with all its fruit in their places and new pictures.
  void ResetForces();
  void GetDefaultFruitPos();

 protected:
  void Awake() override { GetDefaultFruitPos(); }
  void Start() override { RandomFruitImage(); }

 private:
  void RandomFruitImage();

  Ref<Image> _water;
  Ref<SceneObject> _fruitContainer;
  Vec3 _defaultPos;
  std::vector<Vec3> _defaultFruitPos;
};

}  // namespace ParticleRunning
