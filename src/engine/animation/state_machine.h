#pragma once

#include "engine/scene/component.h"

namespace qm {

/// A machine whose states are its node's children. Entering a state activates its node and leaving deactivates it, so
/// a state does its work in OnEnable and OnDisable.
class StateMachine : public Component {
 public:
  static void Describe(Schema<StateMachine>& schema);

  /// The entered child, or none.
  const Ref<Node>& CurrentState() const { return currentState; }
  bool AtFirst() const { return atFirst; }
  bool AtLast() const { return atLast; }

  /// Exits, enters, and gives the state that is then current. The current state (unless re-entry is allowed) and a
  /// node that is no child are ignored, and give none.
  virtual Ref<Node> ChangeState(const NodeRef& state);
  /// The same for the child of that name; an unknown name is ignored.
  Ref<Node> ChangeState(std::string_view name);
  /// Changes to the next child, or to the first when no state is current. After the last it stays.
  Ref<Node> Next();
  /// Leaves the current state for none.
  virtual void Exit();

  Signal<Ref<Node>> OnStateEntered, OnStateExited;

 protected:
  /// At creation: deactivates every child.
  virtual void Initialize();
  virtual void Enter(const Ref<Node>& state);
  void OnCreate() override { Initialize(); }
  void OnStart() override;

  // The bookkeeping of the two halves of a change, for overrides that time or skip the rest.
  void NoteExit(const Node& state);
  void NoteEntry(Node& state);

  Ref<Node> currentState;
  /// Entered at start, unless another state is current by then.
  Ref<Node> defaultState;
  bool allowReentry = false;
  bool verbose = false;

 private:
  void OnClickState(const Ref<Node>& state) { ChangeState(state); }

  bool atFirst = false, atLast = false;
};

/// The base of a component that makes its node one state of the machine above it.
class State : public Component {
 public:
  Ref<StateMachine> Machine() const { return GetNode().Parent()->Get<StateMachine>(); }
};

}  // namespace qm
