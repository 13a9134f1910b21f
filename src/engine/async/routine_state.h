#pragma once

#include <optional>

#include "engine/async/routine.h"

namespace qm::detail {

/// One run of a routine, with those that it awaits. Owned by the scheduler.
struct RoutineState {
  RoutineState(Routine routine, Component& owner);

  bool Running() const { return !stopped; }
  /// Resumes it if its wait is over.
  void Step();
  void Resume();
  void Stop();

  Ref<Component> owner;
  std::optional<Routine> root;
  std::coroutine_handle<> waiting;  ///< The innermost routine.

  int64_t waitFrame = 0;
  double due = 0;
  Clock clock = Clock::Game;
  std::function<bool()> condition;

  bool executing = false;
  bool stopped = false;
};

}  // namespace qm::detail
