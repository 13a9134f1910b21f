/*
 * Serves delays and routines in two separate phases: due alarms are taken off the list and their
 * tasks resumed, while routines are stepped and the stopped ones then dropped. Running tasks are
 * listed by bare pointer, so each has to be forgotten before it dies; an alarm shares ownership
 * and keeps its task alive until it fires.
 */
#include "engine/async/scheduler.h"

#include "engine/async/routine_state.h"

namespace qm {

std::shared_ptr<detail::RoutineState> Scheduler::Adopt(Routine routine, Component& owner) {
  return routines.emplace_back(std::make_shared<detail::RoutineState>(std::move(routine), owner));
}

void Scheduler::Wake(detail::TaskState& task, double seconds) {
  const double due = Time::Now(Clock::Real) + seconds;
  // The upper bound puts a new alarm behind those of the same time, so equal delays resume in the
  // order they were set.
  alarms.insert(std::ranges::upper_bound(alarms, due, {}, &Alarm::due), {due, task.shared_from_this()});
}

void Scheduler::CancelOrphanedDelays() {
  const auto orphaned = [](const Alarm& alarm) { return alarm.task->Orphaned() && !alarm.task->outlivesOwner; };
  // A cancelled task's destructors may set new alarms, so the search starts afresh each time.
  for (auto found = alarms.begin(); (found = std::ranges::find_if(alarms, orphaned)) != alarms.end();) {
    const auto task = found->task;
    alarms.erase(found);
    task->Cancel();
  }
}

bool Scheduler::HasOrphans() const { return std::ranges::any_of(tasks, &detail::TaskState::Orphaned); }

void Scheduler::CancelAllTasks() {
  while (!tasks.empty()) tasks.front()->Cancel();
  alarms.clear();
}

void Scheduler::Step(Phase phase) {
  if (phase == Phase::Delays) ResumeDueDelays();
  if (phase == Phase::Routines) StepRoutines();
}

void Scheduler::ResumeDueDelays() {
  CancelOrphanedDelays();
  const auto notDue = std::ranges::find_if(alarms, [](const Alarm& it) { return !Time::Reached(it.due, Clock::Real); });
  // The due alarms leave the list before any task resumes, since a resumed task may set a new
  // alarm and so invalidate iterators into it. A new alarm waits for a later pass, even with a
  // delay of 0.
  const std::vector<Alarm> due(alarms.begin(), notDue);
  alarms.erase(alarms.begin(), notDue);
  for (const Alarm& alarm : due) alarm.task->Resume();
}

void Scheduler::StepRoutines() {
  // The count is taken first, so a routine adopted during a step is not stepped until the next
  // pass.
  for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Step();
  std::erase_if(routines, [](const auto& routine) { return !routine->Running(); });
}

}  // namespace qm
