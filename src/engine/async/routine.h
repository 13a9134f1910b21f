#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/base/time.h"

namespace qm {

class Component;

namespace detail {
struct RoutineState;
}

/// A sequence that waits in game time, real time or frames. `Component::StartRoutine` runs it at once up to its first
/// wait; it stops when the component's node is deactivated or destroyed. One routine may await another, which then
/// stops with it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    auto final_suspend() noexcept {
      struct BackToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
      };
      return BackToCaller{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RoutineState* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend detail::RoutineState;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Names one run of a routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> run) : run(std::move(run)) {}

  bool Running() const;
  /// Harmless on a run that has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineState> run;
};

/// A routine's wait, which lasts at least to the next frame.
struct RoutineWait : std::suspend_always {
  double seconds = 0;
  Clock clock = Clock::Game;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Frame frame);
};

inline RoutineWait NextFrame() { return {}; }
inline RoutineWait Seconds(double seconds, Clock clock = Clock::Game) { return {.seconds = seconds, .clock = clock}; }
inline RoutineWait RealSeconds(double seconds) { return Seconds(seconds, Clock::Real); }
/// Tests the condition now and then once a frame; does not wait if it holds already.
inline RoutineWait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

}  // namespace qm
