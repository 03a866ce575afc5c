#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// The table outlives a run, so that handles left in static variables read as absent in the next.
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> freeSlots;

}  // namespace

bool ObjectId::IsAlive() const { return generation != 0 && generations[slot] == generation; }

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  _identity = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Object::~Object() {
  ++generations[_identity.slot];
  freeSlots.push_back(_identity.slot);
}

void ThrowAbsentRef() { throw std::runtime_error("An absent or destroyed object was used"); }

}  // namespace Engine
