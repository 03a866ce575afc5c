#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Playtest {

// Calls `onPassed`, on a thread of its own, if it still lives after that many seconds on the
// machine's clock: a frame that never ends cannot stop itself.
class WallClockLimit {
 public:
  WallClockLimit(double seconds, std::function<void()> onPassed);
  ~WallClockLimit();
  WallClockLimit(const WallClockLimit&) = delete;
  WallClockLimit& operator=(const WallClockLimit&) = delete;

 private:
  std::mutex _mutex;
  std::condition_variable _ended;
  bool _isEnded = false;
  std::thread _watch;
};

}  // namespace Playtest
