#pragma once

#include "engine/animation/state_machine.h"

namespace qm {

/// A state machine for a bar of tabs. It switches none of its children on or off, and starts in no state: every tab
/// stays in view, and the owner shows the selection from the events.
class TabStateMachine : public StateMachine {
 public:
  static void Describe(Schema<TabStateMachine>& schema);

  void Exit() override;

  /// For a subclass to raise, with the node of the tab's icon.
  Signal<Ref<Node>> OnTabEntered, OnTabExited;

 protected:
  void Initialize() override {}
  void OnStart() override {}
  void Enter(const Ref<Node>& state) override;
};

}  // namespace qm
