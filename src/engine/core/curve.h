#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

// The value at `t`, from 0 to 1, of a curve through evenly spaced values; there must be one.
template <class T>
T SampleCurve(const std::vector<T>& values, float t) {
  const std::size_t last = values.size() - 1;
  const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, last)], place - static_cast<float>(index));
}

}  // namespace Engine
