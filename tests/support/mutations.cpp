/*
 * Damages its own copy of the bytes with one to four random hits, each landing on the result of
 * the one before, with each choice drawn from the caller's generator.
 */
#include "support/mutations.h"

namespace Testing {

std::string Mutated(std::string bytes, Engine::RandomGenerator& random) {
  // Where a hit lands, from 0 to the size.
  const auto anywhere = [&] {
    return static_cast<std::size_t>(random.Range(0, std::ssize(bytes) + 1));
  };
  const auto anyByte = [&] { return static_cast<char>(random.Range(0, 256)); };
  for (int hits = random.Range(1, 5); hits > 0; --hits) {
    const std::size_t at = anywhere();
    // Keeps the stretch inside the bytes: at 7 of 10, a draw of 11 becomes 3. At the very end it
    // is 0, and erasing or repeating then changes nothing.
    const std::size_t length = std::min<std::size_t>(random.Range(1, 12), bytes.size() - at);
    switch (random.Range(0, 5)) {
      case 0:
        if (at < bytes.size()) bytes[at] = anyByte();
        break;
      case 1:
        bytes.erase(at, length);
        break;
      case 2:
        bytes.insert(at, 1, anyByte());
        break;
      case 3:
        bytes.insert(anywhere(), bytes.substr(at, length));
        break;
      default:
        bytes.resize(at);
    }
  }
  return bytes;
}

}  // namespace Testing
