/*
 * Keeps a thread waiting on a condition variable until the time is up or the destructor ends the
 * wait.
 */
#include "playtest/wall_clock_limit.h"

#include <chrono>

namespace Playtest {

WallClockLimit::WallClockLimit(double seconds, std::function<void()> onPassed)
    : _watch([this, seconds, onPassed = std::move(onPassed)] {
        std::unique_lock lock(_mutex);
        // False only if time ran out with the flag still unset; a stray wake-up just resumes the
        // wait.
        if (!_ended.wait_for(lock, std::chrono::duration<double>(seconds),
                             [this] { return _isEnded; })) {
          onPassed();
        }
      }) {}

WallClockLimit::~WallClockLimit() {
  {
    const std::scoped_lock lock(_mutex);
    _isEnded = true;
  }
  // Wakes the thread at once, so the join need not sit out the remaining time.
  _ended.notify_one();
  _watch.join();
}

}  // namespace Playtest
