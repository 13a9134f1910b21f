#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace qm {

class HitArea;

/// What buttons and toggles share: the whole node takes taps, shrinks while it is pressed, and has its images greyed
/// while it is not interactable. It then still keeps taps from what lies under it.
class Pressable : public Component, public PressHandler, public ClickHandler {
 public:
  static void Describe(Schema<Pressable>& schema);

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// Does what a tap would do.
  void Click();

  /// At 1 it leaves the node's scale alone.
  float pressScale = 0.94f;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  virtual void OnClicked() = 0;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void Update() override;
  void SetDepth(float value);
  void ShowInteractable();

  bool interactable = true;
  bool greyWhenDisabled = true;

  Ref<HitArea> hitArea;
  bool held = false;
  /// From 0 at rest to 1 when fully pressed.
  float depth = 0;
  Vec2 restScale{1}, shownScale{1};
};

class Button : public Pressable {
 public:
  static void Describe(Schema<Button>& schema);

  Signal<> onClick;

 private:
  void OnClicked() override { onClick.Emit(); }
};

}  // namespace qm
