#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

// Rolls of the game's shared generator. With nothing to choose from they log an error and give a
// default, so that a slip in the data never stops the game.
namespace ORU::Common::RandomMaster {

void ReportNothingToChoose();

// True with `rate` percent chance.
bool RandomRate(float rate);
// An index by weights in percent; the number of weights when the roll lies above their sum.
int RandomRate(std::span<const float> listRate);

// From `start` up to but not including `end`; `start` when every number is excluded.
int RandomRangeExcept(int start, int end, const std::vector<int>& excepts);

// An empty list gives T's default value, as callers expect, with no error.
template <class T>
T RandomInList(const std::vector<T>& listRandom) {
  return listRandom.empty() ? T{} : Engine::Random::Pick(listRandom);
}

template <class T, std::size_t Length>
T RandomInList(const std::array<T, Length>& listRandom) {
  if (listRandom.empty()) {
    ReportNothingToChoose();
    return T{};
  }
  return Engine::Random::Pick(listRandom);
}

}  // namespace ORU::Common::RandomMaster
