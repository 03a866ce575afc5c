#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/io/worker.h"

namespace Engine {

// The result of a job on a worker, to be polled once a frame. Dropping it never waits.
template <class Result>
class BackgroundTask {
 public:
  template <class Job>
  BackgroundTask(Worker& worker, Job job) {
    worker.Post([state = _state, job = std::move(job)]() mutable {
      try {
        state->result.emplace(job());
      } catch (const std::exception&) {
        state->failure = std::current_exception();
      }
      state->isDone = true;
    });
  }

  bool IsDone() const { return _state->isDone; }

  // Only once IsDone. Throws what the job threw.
  Result Take() {
    if (_state->failure) std::rethrow_exception(std::exchange(_state->failure, nullptr));
    return std::move(_state->result).value();
  }

 private:
  struct State {
    std::optional<Result> result;
    std::exception_ptr failure;
    std::atomic<bool> isDone = false;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
