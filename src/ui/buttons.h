#pragma once

#include "engine/animation/state_machine.h"
#include "engine/services/audio.h"
#include "engine/ui/button.h"

namespace qm {

/// Plays a button's own click, or the common one when it has none.
void PlayClickSound(Sound own);

/// Press feedback: its node dips under the finger and clicks when tapped. It stands before the node's `Button`, so
/// that it is heard even when the tap puts the button away.
class ButtonScaler : public Component, public PressHandler, public ClickHandler {
 public:
  static void Describe(Schema<ButtonScaler>& schema);

 private:
  void OnCreate() override;
  void OnDisable() override { Rise(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Rise(); }
  void OnPointerClick(const PointerEvent&) override { PlayClickSound(btnClickAudio); }
  void Rise();

  Sound btnClickAudio;
  bool isNotScale = false;
  /// The node's scale before the press, for as long as that lasts.
  std::optional<Vec2> restScale;
};

/// Greys the image of its node, with or without switching off the node's button.
class GrayButton : public Component {
 public:
  void SetInteractable(bool on);
  void SetGrayMaterial();
  void SetNoMaterial();
};

/// A button that carries a state machine, with which its owner shows that work is under way.
class AsyncButton : public Button {
 public:
  static void Describe(Schema<AsyncButton>& schema);

  Ref<StateMachine> btnStateMachine;
};

}  // namespace qm
