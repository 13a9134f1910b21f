#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// A step of a state machine that only waits, in real time, and then moves the machine on.
class DelayTimeState : public State {
 public:
  static void Describe(Schema<DelayTimeState>& schema) { schema.Field("delay", &DelayTimeState::delay); }

 private:
  void OnStart() override { StartRoutine(MoveOn()); }
  Routine MoveOn() {
    co_await RealSeconds(delay);
    Machine()->Next();
  }

  float delay = 0;
};

QM_COMPONENT(DelayTimeState);

}  // namespace qm
