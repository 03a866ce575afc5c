#pragma once

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace ORU::ActionLib {

// On an anchor of a path: the one direction in which the child may drag from there on.
class PointDir : public Engine::Component {
 public:
  // `None` keeps the direction of the earlier anchors.
  enum class DirOption { None, Up, Down, Left, Right };
  friend std::vector<std::string_view> EnumNames(DirOption) {
    return {"None", "Up", "Down", "Left", "Right"};
  }

  void Describe(Engine::Fields& fields) override { fields.Optional("dir", _dir); }
  DirOption Dir() const { return _dir; }

 private:
  DirOption _dir = DirOption::None;
};

}  // namespace ORU::ActionLib
