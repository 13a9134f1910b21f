#pragma once

#include "engine/services/audio.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace qm {

/// A button drawn by a skeleton, with two gestures: a tap, and a long press that switches it into a hold mode until the
/// next tap.
class SkeletonButton : public Component, public PressHandler, public ClickHandler {
 public:
  static void Describe(Schema<SkeletonButton>& schema);

  void HoldBtn();
  void CancelHold();
  /// A locked button ignores presses and releases, but still clicks.
  void SetLockBtn(bool locked) { isLocked = locked; }

  /// On a press outside the hold mode.
  Signal<> onPressEvent;
  Signal<> onHoldingEvent;
  /// Also at the end of every tap.
  Signal<> onCancelHoldingEvent;

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Update() override;

  std::string pressOnAnimName = "press_on";
  std::string holdOnAnimName = "auto_on";
  std::string pressOffAnimName = "press_off";
  Ref<Skeleton> skeleton;
  Ref<Text> spinTxt;
  /// The hint that a long press does more.
  Ref<Node> holdTxt;
  Sound btnClickAudio;

  double pressTime = 0;
  bool isPress = false, isHold = false, isLocked = false;
};

}  // namespace qm
