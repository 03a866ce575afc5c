/*
 * Draws random outcomes by percentage, by weight or from a range with exclusions.
 */
#include "toolkit/common/random_master.h"

#include <algorithm>

namespace ORU::Common::RandomMaster {
namespace {

float RollPercent() { return Engine::Random::Range(0.0f, 100.0f); }

}  // namespace

void ReportNothingToChoose() { Engine::Log::Error("There is nothing to choose from"); }

bool RandomRate(float rate) { return RollPercent() < rate; }

int RandomRate(std::span<const float> listRate) {
  const float roll = RollPercent();
  float bound = 0;
  int index = 0;
  for (const float weight : listRate) {
    // With weights 20 and 30, a roll of 35 falls in 20 to 50 and gives 1; a roll of 60 gives 2.
    if (bound <= roll && roll < bound + weight) break;
    bound += weight;
    ++index;
  }
  return index;
}

int RandomRangeExcept(int start, int end, const std::vector<int>& excepts) {
  const auto isExcluded = [&excepts](int value) { return std::ranges::count(excepts, value) > 0; };
  // Looks for one allowed number first, since without any the draw below would never end.
  int value = start;
  while (value < end && isExcluded(value)) ++value;
  if (value >= end) {
    ReportNothingToChoose();
    return start;
  }

  do {
    value = Engine::Random::Range(start, end);
  } while (isExcluded(value));
  return value;
}

}  // namespace ORU::Common::RandomMaster
