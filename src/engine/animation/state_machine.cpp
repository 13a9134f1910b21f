/*
 * ChangeState refuses what is no valid change, then Exit leaves the old child and Enter brings in
 * the new one; Next and the default state take the same way. NoteExit and NoteEntry keep the first
 * and last flags in step with the current state. Both signals go out before the node's activity
 * changes, so a listener to OnStateExited still finds the old state active, and one to
 * OnStateEntered finds the new state current but not yet activated by Enter.
 */
#include "engine/animation/state_machine.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(StateMachine);
QM_COMPONENT(State);

void StateMachine::Describe(Schema<StateMachine>& schema) {
  schema.Field("defaultState", &StateMachine::defaultState)
      .Field("allowReentry", &StateMachine::allowReentry)
      .Field("verbose", &StateMachine::verbose)
      .Field("OnStateEntered", &StateMachine::OnStateEntered)
      .Field("OnStateExited", &StateMachine::OnStateExited)
      .Handler("ChangeState", &StateMachine::OnClickState)
      .Handler("Next", &StateMachine::Next);
}

Ref<Node> StateMachine::ChangeState(const NodeRef& state) {
  if (!state) return nullptr;
  const std::string& name = GetNode().Name();
  if (state == currentState && !allowReentry) {
    if (verbose) Log::Info(R"(State change ignored. State machine "{}" already in "{}" state.)", name, state->Name());
    return nullptr;
  }
  if (state->Parent() != &GetNode()) {
    if (verbose)
      Log::Info(R"(State "{}" is not a child of "{}" StateMachine state change canceled.)", state->Name(), name);
    return nullptr;
  }
  Exit();
  Enter(state);
  // Listeners and the state's own OnEnable may have changed the state again by now, so this can
  // differ from `state`.
  return currentState;
}

Ref<Node> StateMachine::ChangeState(std::string_view name) { return ChangeState(GetNode().FindChild(name)); }

Ref<Node> StateMachine::Next() {
  const int next = currentState ? currentState->SiblingIndex() + 1 : 0;
  return next < GetNode().ChildCount() ? ChangeState(GetNode().Child(next)) : currentState;
}

void StateMachine::Exit() {
  if (!currentState) return;
  const Ref<Node> left = currentState;
  NoteExit(*left);
  OnStateExited.Emit(left);
  // Cleared before the deactivation, so that code in the state's OnDisable finds no current state.
  currentState = nullptr;
  left->SetActive(false);
}

void StateMachine::Enter(const Ref<Node>& state) {
  NoteEntry(*state);
  OnStateEntered.Emit(state);
  state->SetActive(true);
}

void StateMachine::Initialize() {
  for (Node& child : GetNode().Children()) child.SetActive(currentState == &child);
}

void StateMachine::OnStart() {
  if (defaultState && !currentState) ChangeState(defaultState);
}

void StateMachine::NoteExit(const Node& state) {
  if (verbose) Log::Info("(-) {} EXITED state: {}", GetNode().Name(), state.Name());
  // The places are looked up at each change, so reordering children in between does not update the
  // flags. An only child is first and last at once.
  if (state.SiblingIndex() == 0) atFirst = false;
  if (state.SiblingIndex() == GetNode().ChildCount() - 1) atLast = false;
}

void StateMachine::NoteEntry(Node& state) {
  currentState = state;
  if (state.SiblingIndex() == 0) atFirst = true;
  if (state.SiblingIndex() == GetNode().ChildCount() - 1) atLast = true;
  if (verbose) Log::Info("(+) {} ENTERED state: {}", GetNode().Name(), state.Name());
}

}  // namespace qm
