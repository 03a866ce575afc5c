#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

enum class Pace {
  Free,      // jobs run as soon as they can
  Lockstep,  // jobs run only during Settle, so that a run on a simulated clock repeats exactly
};

// A thread, started by its first job, that runs jobs in order. The one provided as a service does
// the run's slow work (see background_task.h).
class Worker {
 public:
  explicit Worker(Pace pace = Pace::Free) : _pace(pace) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  // Waits for the job in hand and drops the rest.
  ~Worker();

  Pace GetPace() const { return _pace; }
  // From any thread. An exception that leaves the job is logged.
  void Post(std::function<void()> job);
  // Returns once every job has run, those posted by jobs included.
  void Settle();

 private:
  void Run();

  const Pace _pace;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _jobs;
  bool _isBusy = false;
  bool _isSettling = false;
  bool _isStopping = false;
  std::thread _thread;
};

}  // namespace Engine
