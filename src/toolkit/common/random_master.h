#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/random.h"

// Rolls of the game's shared generator. With nothing to choose from they throw, unless it says
// otherwise.
namespace ORU::Common::RandomMaster {

// True with `rate` percent chance.
bool RandomRate(float rate);
// An index by weights in percent; the number of weights when the roll lies above their sum.
int RandomRate(std::span<const float> listRate);

// From `start` up to but not including `end`.
int RandomRangeExcept(int start, int end, const std::vector<int>& excepts);

// An empty list gives T's default value.
template <class T>
T RandomInList(const std::vector<T>& listRandom) {
  return listRandom.empty() ? T{} : Engine::Random::Pick(listRandom);
}

template <class T, std::size_t Length>
T RandomInList(const std::array<T, Length>& listRandom) {
  return Engine::Random::Pick(listRandom);
}

}  // namespace ORU::Common::RandomMaster
