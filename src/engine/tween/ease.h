#pragma once

#include <string_view>
#include <vector>

namespace Engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  // With its default parameters, the only ones in use, this is a straight line.
  Flash,
};

std::vector<std::string_view> EnumNames(Ease);

// The eased progress for `t` from 0 to 1.
float Evaluate(Ease ease, float t);

}  // namespace Engine
