#pragma once

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ORU::Common {

// Pools of copies made up front and handed out in strict rotation: the oldest copy of a pool goes
// next, whether or not it is still in use, so nothing is made or destroyed while a level plays.
template <class T>
class RotatingPools {
 public:
  void Clear() { _pools.clear(); }

  // Adds a pool of `size` copies, each made by `make()`; its index is the number of pools before.
  template <class Make>
  void Add(int size, Make&& make) {
    std::deque<T>& pool = _pools.emplace_back();
    for (int i = 0; i < size; ++i) pool.push_back(make());
  }

  // The oldest copy of the pool, which becomes its newest. Throws std::out_of_range for an index
  // out of range or an empty pool, which has nothing to hand out.
  T Next(int poolIndex) {
    std::deque<T>& pool = _pools.at(poolIndex);
    if (pool.empty()) throw std::out_of_range("the pool has no copies");
    T copy = std::move(pool.front());
    pool.pop_front();
    pool.push_back(copy);
    return copy;
  }

  int Count() const { return static_cast<int>(_pools.size()); }

 private:
  std::vector<std::deque<T>> _pools;
};

}  // namespace ORU::Common
