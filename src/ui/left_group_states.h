#pragma once

#include "engine/animation/state_machine.h"

namespace qm {

/// A state that, when entered, slides the parent of the menu's left group to its place.
class LeftGroupState : public State {
 public:
  static void Describe(Schema<LeftGroupState>& schema);

 protected:
  explicit LeftGroupState(float x) : x(x) {}

 private:
  void OnEnable() override;

  float x;
  Ref<Node> leftGroup;
};

class ShowLeftGroupState final : public LeftGroupState {
 public:
  ShowLeftGroupState() : LeftGroupState(0) {}
};

class HideLeftGroupState final : public LeftGroupState {
 public:
  HideLeftGroupState() : LeftGroupState(kOffScreen) {}

 private:
  static constexpr float kOffScreen = -350;
};

}  // namespace qm
