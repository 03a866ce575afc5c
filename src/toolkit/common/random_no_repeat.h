#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace ORU::Common {

// A shuffle bag: every element comes out once, in random order, before any comes out again.
template <class T>
class RandomNoRepeat {
 public:
  explicit RandomNoRepeat(std::vector<T> listR) : ListTemp(listR), _listRandom(std::move(listR)) {}

  // Throws when the source is empty.
  T Random() {
    if (ListTemp.empty()) ListTemp = _listRandom;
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
