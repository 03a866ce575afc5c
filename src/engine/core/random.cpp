/*
 * Steps a 64-bit state and shapes the results into whole numbers, fractions and points. The
 * helpers all draw from `Next`, so the order of calls decides what each one gets.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the difference of two ints can overflow an int. Range(-2, 3) has a span
  // of 5 and gives -2 to 2.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float from, float to) {
  // A float holds 24 bits exactly, so the largest draw divided by this is exactly 1.
  constexpr float kLargest24Bits = (1 << 24) - 1;
  return Lerp(from, to, static_cast<float>(Next() >> 40) / kLargest24Bits);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = glm::radians(Range(0.0f, 360.0f));
  // Area grows with the square of the radius; without the root the points would crowd the centre.
  return Vec2{glm::cos(angle), glm::sin(angle)} * glm::sqrt(Range(0.0f, 1.0f));
}

RandomGenerator& Random::Generator() { return PerRun<RandomGenerator>(); }

}  // namespace Engine
