#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace qm {

class Component;

namespace detail {

/// What a task's frame, its handles and the scheduler share.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Running, Finished, Cancelled };

  virtual ~TaskState();

  void Start(std::coroutine_handle<> itsFrame, const Component* itsOwner);
  void Resume();
  /// Called by the frame at its end, which destroys it.
  void Finish();
  /// Ends the task where it waits, and with it every task that awaits it.
  void Cancel();
  void Fail(std::exception_ptr thrown);
  void RethrowIfFailed();

  bool Orphaned() const { return hasOwner && !owner; }

  Status status = Status::Running;
  bool outlivesOwner = false;
  std::vector<std::weak_ptr<TaskState>> waiters;

 private:
  void End(Status how);

  std::coroutine_handle<> frame;
  Ref<const Component> owner;
  bool hasOwner = false;
  std::exception_ptr error;
  std::string unreported;  ///< The error's log line, until someone who awaits the task takes it over.
};

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn {
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
  void return_value(T value) { state->value.emplace(std::move(value)); }
};
template <>
struct TaskReturn<void> {
  std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
  void return_void() {}
};

template <class Promise>
concept TaskPromise = requires(Promise& promise) {
  { *promise.state } -> std::convertible_to<TaskState&>;
};

}  // namespace detail

/// Work that waits for requests, other tasks and delays of real time. It runs at once up to its first wait, and goes on
/// while its owner is inactive and while the game is paused. Await it for its result, or drop it to let it run; an
/// exception that nobody awaits is logged.
///
/// A task that is a member function of a component is owned by it. Once the owner is destroyed a wait on a `Delay` ends
/// the task, whose destructors run; any other wait still resumes, and what was destroyed is harmless to touch till
/// then.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::TaskReturn<T> {
    promise_type() = default;
    template <class Self>
      requires std::convertible_to<Self*, const Component*>
    explicit promise_type(Self& self, auto&...) : owner(&self) {}

    Task get_return_object() {
      this->state->Start(std::coroutine_handle<promise_type>::from_promise(*this), owner);
      return Task(this->state);
    }
    std::suspend_never initial_suspend() { return {}; }
    auto final_suspend() noexcept {
      struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame) noexcept { frame.promise().state->Finish(); }
      };
      return Finisher{};
    }
    void unhandled_exception() { this->state->Fail(std::current_exception()); }

    const Component* owner = nullptr;
  };

  /// Whether it has ended, in whatever way.
  bool Done() const { return state->status != Status::Running; }

  bool await_ready() const { return state->status == Status::Finished; }
  template <detail::TaskPromise Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    if (state->status == Status::Cancelled) return waiter.promise().state->Cancel();
    state->waiters.push_back(waiter.promise().state);
  }
  T await_resume() const {
    state->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return *state->value;
  }

 private:
  using Status = detail::TaskState::Status;
  explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state(std::move(state)) {}

  std::shared_ptr<detail::TaskResult<T>> state;
};

/// Waits for all of the tasks, then passes on the first exception, if there was one.
///
///     co_await WhenAll({LoadUser(), LoadPlants()});
Task<> WhenAll(std::vector<Task<>> tasks);

/// A task's wait of some milliseconds of real time, and at least to the next frame.
struct Delay : std::suspend_always {
  explicit Delay(int milliseconds) : milliseconds(milliseconds) {}
  template <detail::TaskPromise Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    Schedule(*waiter.promise().state);
  }

 private:
  void Schedule(detail::TaskState& task) const;
  int milliseconds;
};

/// `co_await OutliveOwner();` makes a task finish even if its owner is destroyed meanwhile.
struct OutliveOwner : std::suspend_always {
  template <detail::TaskPromise Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().state->outlivesOwner = true;
    return false;
  }
};

/// A value that a callback will bring, for a task to await.
///
///     Pending<HttpResponse> response;
///     http.Send(request, response.Resolver());
///     co_return co_await response;
template <class T>
class Pending {
 public:
  std::function<void(T)> Resolver() const {
    return [slot = slot](T value) {
      slot->value = std::move(value);
      if (const auto waiter = std::exchange(slot->waiter, {}).lock()) waiter->Resume();
    };
  }

  bool await_ready() const { return slot->value.has_value(); }
  template <detail::TaskPromise Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    slot->waiter = waiter.promise().state;
  }
  T await_resume() const { return std::move(*slot->value); }

 private:
  struct Slot {
    std::optional<T> value;
    std::weak_ptr<detail::TaskState> waiter;
  };
  std::shared_ptr<Slot> slot = std::make_shared<Slot>();
};

}  // namespace qm
