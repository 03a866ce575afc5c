/*
 * Runs queued jobs one at a time on a single thread. One mutex guards the queue and the flags, and
 * one condition variable carries every change: a new job, a finished one, settling and stopping.
 */
#include "engine/io/worker.h"

#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

void RunLogged(std::function<void()> job) {
  try {
    // The job moves into a temporary, so what it captured is released before Run reports the
    // worker idle.
    std::exchange(job, nullptr)();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace

Worker::~Worker() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_all();
  if (_thread.joinable()) _thread.join();
}

void Worker::Post(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  if (_isStopping) return;
  _jobs.push_back(std::move(job));
  if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  _changed.notify_all();
}

void Worker::Settle() {
  std::unique_lock lock(_mutex);
  const auto isIdle = [this] { return _jobs.empty() && !_isBusy; };
  if (isIdle()) return;
  _isSettling = true;
  _changed.notify_all();
  _changed.wait(lock, isIdle);
  _isSettling = false;
}

void Worker::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] {
      return _isStopping || (!_jobs.empty() && (_pace == Pace::Free || _isSettling));
    });
    // Tested before the queue is touched, which is how stopping drops the waiting jobs.
    if (_isStopping) return;
    auto job = std::move(_jobs.front());
    _jobs.pop_front();
    _isBusy = true;
    // Unlocked, so that a job can itself call Post.
    lock.unlock();
    RunLogged(std::move(job));
    lock.lock();
    _isBusy = false;
    _changed.notify_all();
  }
}

}  // namespace Engine
