#pragma once

#include <algorithm>
#include <vector>

#include "toolkit/common/random_master.h"

namespace ORU::Common {

// A shuffle bag: every element comes out once, in random order, before any comes out again.
template <class T>
class RandomNoRepeat {
 public:
  explicit RandomNoRepeat(std::vector<T> listR) : ListTemp(listR), _listRandom(std::move(listR)) {}

  // Over an empty source: T's default value, and an error.
  T Random() {
    if (ListTemp.empty()) ListTemp = _listRandom;
    if (ListTemp.empty()) {
      RandomMaster::ReportNothingToChoose();
      return T{};
    }
    T element = Engine::Random::Pick(ListTemp);
    ListTemp.erase(std::ranges::find(ListTemp, element));
    return element;
  }

  // What is left of this cycle.
  std::vector<T> ListTemp;

 private:
  std::vector<T> _listRandom;
};

}  // namespace ORU::Common
