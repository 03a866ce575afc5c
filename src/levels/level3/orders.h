#pragma once

#include <array>

namespace Level3 {

// The foods ordered in a stage, by customer. Within a stage they differ, and customers 0 and 1
// avoid what they had in the stage before; the first order of all is always food 1.
using Orders = std::array<int, 3>;

Orders PickFoods(int state, const Orders& lastFoods);

}  // namespace Level3
