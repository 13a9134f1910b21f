#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Something that holds for some seconds of game time and is then undone: a buff, a shield, a stun. It is a member of
/// the component that it runs on, and lapses without its end step when that is deactivated.
class TimedEffect {
 public:
  TimedEffect() = default;
  TimedEffect(const TimedEffect&) = delete;
  TimedEffect& operator=(const TimedEffect&) = delete;
  ~TimedEffect() { timer.Stop(); }

  /// Runs `begin` now and `end` when the time is up. It takes the place of a run under way, whose end step is skipped.
  /// On an inactive owner nothing starts.
  void Start(Component& owner, float seconds, const Action& begin, Action end);
  /// Runs the end step now, if the effect is in force.
  void End();
  bool InForce() const { return timer.Running(); }

 private:
  Routine Expire(float seconds);
  void RunEndStep();

  RoutineHandle timer;
  Action endStep;
};

}  // namespace qm
