#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/math.h"

namespace Engine {

// A small generator whose numbers are the same with every compiler and library.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Next();
  // From `min` up to but not including `max`; `min` when there is no such number.
  int Range(int min, int max);
  // Between `from` and `to`, both possible.
  float Range(float from, float to);
  Vec2 InsideUnitCircle();

  template <class List>
  auto& Pick(List& list) {
    if (list.size() == 0) throw std::out_of_range("There is nothing to pick from");
    return list[Range(0, static_cast<int>(list.size()))];
  }

 private:
  std::uint64_t _state;
};

// The generator that the game shares, seeded by the host.
namespace Random {

RandomGenerator& Generator();
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float from, float to) { return Generator().Range(from, to); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }

template <class List>
auto& Pick(List& list) {
  return Generator().Pick(list);
}

}  // namespace Random
}  // namespace Engine
