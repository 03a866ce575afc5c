#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace Engine {

// What a routine can `co_yield`, besides another routine, which it then runs to its end. Every
// wait but `EndOfFrame` lasts at least until the next frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  explicit Seconds(float seconds) : seconds(seconds) {}
  float seconds;
};
struct RealSeconds {
  explicit RealSeconds(float seconds) : seconds(seconds) {}
  float seconds;
};

// A waiting routine: a coroutine that does nothing until `Component::StartRoutine` is given it.
//
// g++ 12 miscompiles some temporaries in awaited expressions. Keep what is yielded plain (no
// lambda, no `?:`), take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
 public:
  using Wait = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds, std::unique_ptr<Routine>>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class Simple>
    std::suspend_always yield_value(Simple simple) {
      wait = simple;
      return {};
    }
    std::suspend_always yield_value(Routine inner) {
      wait = std::make_unique<Routine>(std::move(inner));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait wait;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  // Runs to the next `co_yield` and gives what was yielded, or null at the end.
  Wait* Resume() {
    _frame.resume();
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    return _frame.done() ? nullptr : &_frame.promise().wait;
  }

 private:
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

class RunningRoutine;

// Stands for a routine that was started. Harmless when empty or when the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> _routine;
};

}  // namespace Engine
