/*
 * Announces which tab is left and entered through notes and signals, and its Exit may be called
 * with no tab current.
 */
#include "ui/tab_state_machine.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(TabStateMachine);

void TabStateMachine::Describe(Schema<TabStateMachine>& schema) {
  schema.Base<StateMachine>()
      .Field("OnTabEntered", &TabStateMachine::OnTabEntered)
      .Field("OnTabExited", &TabStateMachine::OnTabExited);
}

void TabStateMachine::Exit() {
  if (!currentState) return;
  NoteExit(*currentState);
  OnStateExited.Emit(currentState);
  // Cleared last, because the note and the signal above still need the state.
  currentState = nullptr;
}

void TabStateMachine::Enter(const Ref<Node>& state) {
  NoteEntry(*state);
  OnStateEntered.Emit(state);
}

}  // namespace qm
