/*
 * Turns linear progress into eased progress; the ends are pinned to exactly 0 and 1, and the
 * curves shape only what lies between.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below zero before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
// `OutBack` is its mirror image and passes 1 instead, reaching about 1.088 there.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

std::vector<std::string_view> EnumNames(Ease) {
  return {"Linear",  "InQuad",    "OutQuad", "InOutQuad", "InSine",
          "OutSine", "InOutSine", "InBack",  "OutBack",   "Flash"};
}

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1 - Back(1 - t);
    case Ease::Linear:
    case Ease::Flash:
      break;
  }
  return t;
}

}  // namespace Engine
