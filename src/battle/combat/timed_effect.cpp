/*
 * Pairs one timer with one end step.
 */
#include "battle/combat/timed_effect.h"

namespace qm {

void TimedEffect::Start(Component& owner, float seconds, const Action& begin, Action end) {
  if (!owner.IsActive()) return;
  timer.Stop();
  endStep = std::move(end);
  timer = owner.StartRoutine(Expire(seconds));
  begin();
}

void TimedEffect::End() {
  if (!InForce()) return;
  timer.Stop();
  RunEndStep();
}

Routine TimedEffect::Expire(float seconds) {
  co_await Seconds(seconds);
  RunEndStep();
}

void TimedEffect::RunEndStep() {
  // Both members are cleared before the step is called, so it may start the effect again without
  // losing the new run.
  timer = {};
  std::exchange(endStep, {})();
}

}  // namespace qm
