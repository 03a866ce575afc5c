#pragma once

#include "engine/prelude.h"

namespace Level2 {

// The net of play. It swings down onto a tapped creature and pulls it into its hoop, and stays
// down until the controller puts it away. Child 0 is the hoop point, child 1 the net's front.
class Racket : public Component {
 public:
  void Describe(Fields& fields) override;

  // `isLeft` is 0 or 1: the side the net swings from.
  void RacketCatching(Ref<SceneObject> target, float isLeft);

 protected:
  void Start() override;

 private:
  Ref<SceneObject> _racketIdle;
  Ref<SceneObject> _racketButterflyPos;
};

}  // namespace Level2
