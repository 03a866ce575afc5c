#pragma once

#include "engine/prelude.h"

namespace Samples {

// The drawing benchmark: copies of its first child that drift over the stage and turn.
class SpriteSwarm : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("count", _count); }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Member {
    Ref<RectTransform> rect;
    Vec2 velocity;
    float spin;
  };

  int _count = 0;
  std::vector<Member> _members;
};

}  // namespace Samples
