#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/engine.h"

namespace qm {

/// Resumes tasks whose delays are due and routines whose waits are over. Game code reaches it only through those.
class Scheduler final : public System {
 public:
  /// Takes the routine in; the caller resumes it for the first time.
  std::shared_ptr<detail::RoutineState> Adopt(Routine routine, Component& owner);

  void Track(detail::TaskState& task) { tasks.push_back(&task); }
  void Forget(detail::TaskState& task) { std::erase(tasks, &task); }
  void Wake(detail::TaskState& task, double seconds);

  /// Ends the tasks that wait on a delay for an owner that is destroyed.
  void CancelOrphanedDelays();
  /// Whether a task of a destroyed owner has yet to resume.
  bool HasOrphans() const;
  void CancelAllTasks();

 private:
  struct Alarm {
    double due;
    std::shared_ptr<detail::TaskState> task;
  };

  void Step(Phase phase) override;
  void ResumeDueDelays();
  void StepRoutines();

  std::vector<detail::TaskState*> tasks;  ///< Every running task, oldest first.
  std::vector<Alarm> alarms;              ///< In due order.
  std::vector<std::shared_ptr<detail::RoutineState>> routines;
};

}  // namespace qm
