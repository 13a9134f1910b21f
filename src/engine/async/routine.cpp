/*
 * A RoutineState drives one routine and those it awaits. A wait stores its frame, due time and
 * condition in the run, and Step resumes that innermost frame once they allow it.
 */
#include "engine/async/routine.h"

#include "engine/async/routine_state.h"
#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace qm {
namespace detail {

RoutineState::RoutineState(Routine routine, Component& owner)
    : owner(owner), root(std::move(routine)), waiting(root->frame) {
  root->frame.promise().run = this;
}

void RoutineState::Step() {
  if (stopped || waitFrame == Time::Frame() || !Time::Reached(due, clock)) return;
  bool ready = true;
  if (condition && !Guarded(&owner->GetNode(), [&] { ready = condition(); })) return Stop();
  // The condition itself may have stopped the run.
  if (ready && !stopped) Resume();
}

void RoutineState::Resume() {
  executing = true;
  waiting.resume();
  executing = false;
  // Rethrows what the routine threw, so that Guarded receives it.
  if (root->frame.done()) Guarded(&owner->GetNode(), [&] { root->await_resume(); });
  if (root->frame.done() || stopped) Stop();
}

void RoutineState::Stop() {
  stopped = true;
  // A routine that stops itself is still executing, and its frame must not be destroyed then.
  // Resume calls Stop again once it has suspended, which frees it.
  if (!executing) root.reset();
}

}  // namespace detail

bool RoutineHandle::Running() const {
  const auto state = run.lock();
  return state && state->Running();
}

void RoutineHandle::Stop() const {
  if (const auto state = run.lock(); state && state->Running()) state->Stop();
}

void RoutineWait::await_suspend(Routine::Frame frame) {
  detail::RoutineState& run = *frame.promise().run;
  run.waiting = frame;
  run.waitFrame = Time::Frame();
  run.due = Time::Now(clock) + seconds;
  run.clock = clock;
  run.condition = std::move(condition);
}

}  // namespace qm
