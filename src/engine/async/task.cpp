/*
 * Carries a task from start to end: starting registers it with the scheduler, and finishing or
 * cancelling takes it off again, destroys its coroutine frame, then resumes or cancels those that
 * await it. A failure is kept together with its log line. Awaiting the task clears that line and
 * rethrows, while the destructor logs a line that is still there.
 */
#include "engine/async/task.h"

#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/guarded.h"
#include "engine/serial/json.h"

namespace qm {
namespace detail {

namespace {

/// Broken JSON is the fault of whoever sent it, and no defect of the game.
bool IsBadOutsideData(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const JsonError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TaskState::~TaskState() {
  if (unreported.empty()) return;
  if (IsBadOutsideData(error)) {
    Log::Warning("{}", unreported);
  } else {
    Log::Error("{}", unreported);
  }
}

void TaskState::Start(std::coroutine_handle<> itsFrame, const Component* itsOwner) {
  frame = itsFrame;
  owner = itsOwner;
  hasOwner = itsOwner != nullptr;
  Engine::Get<Scheduler>().Track(*this);
}

void TaskState::Resume() {
  if (status == Status::Running) frame.resume();
}

void TaskState::Finish() { End(Status::Finished); }

void TaskState::Cancel() {
  if (status == Status::Running) End(Status::Cancelled);
}

void TaskState::End(Status how) {
  const auto self = shared_from_this();  // The frame may hold the last reference.
  // The status changes before the frame is destroyed, so a destructor in the frame that cancels or
  // resumes this task again has no effect.
  status = how;
  Engine::Get<Scheduler>().Forget(*this);
  frame.destroy();
  for (const auto& weakWaiter : std::exchange(waiters, {})) {
    const auto waiter = weakWaiter.lock();
    if (!waiter) continue;
    if (how == Status::Finished) {
      waiter->Resume();
    } else {
      waiter->Cancel();
    }
  }
}

void TaskState::Fail(std::exception_ptr thrown) {
  error = std::move(thrown);
  // The line is worded now because the owner, whose node it names, may be gone when the destructor
  // logs it.
  unreported = DescribeFailure(owner ? &owner->GetNode() : nullptr, error);
}

void TaskState::RethrowIfFailed() {
  unreported.clear();
  if (error) std::rethrow_exception(error);
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstError;
  for (const Task<>& task : tasks) {
    try {
      // Tasks already run when they get here, so awaiting them in turn takes about as long as the
      // slowest. If the second and third fail, the second's exception is passed on; the third's is
      // not logged, as awaiting it cleared its line.
      co_await task;
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

void Delay::Schedule(detail::TaskState& task) const { Engine::Get<Scheduler>().Wake(task, milliseconds / 1000.0); }

}  // namespace qm
