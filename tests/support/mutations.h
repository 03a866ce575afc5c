#pragma once

#include <string>

#include "engine/core/random.h"

namespace Testing {

// A few random hits of the kinds that damage a file: bytes changed, lost, added or repeated, or
// the end cut off.
std::string Mutated(std::string bytes, Engine::RandomGenerator& random);

}  // namespace Testing
