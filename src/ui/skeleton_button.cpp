/*
 * Tells a tap from a long press by the time that OnPointerDown notes. Update turns a press that
 * outlasts the limit into the hold mode, and a release within the limit runs CancelHold, which
 * ends a tap and the hold mode alike.
 */
#include "ui/skeleton_button.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/hit_area.h"
#include "ui/buttons.h"

namespace qm {
namespace {

constexpr double kLongPressSeconds = 0.75;

}  // namespace

QM_COMPONENT(SkeletonButton);

void SkeletonButton::Describe(Schema<SkeletonButton>& schema) {
  using Self = SkeletonButton;
  schema.Field("pressOnAnimName", &Self::pressOnAnimName)
      .Field("holdOnAnimName", &Self::holdOnAnimName)
      .Field("pressOffAnimName", &Self::pressOffAnimName)
      .Field("skeleton", &Self::skeleton)
      .Field("spinTxt", &Self::spinTxt)
      .Field("holdTxt", &Self::holdTxt)
      .Field("btnClickAudio", &Self::btnClickAudio)
      .Field("onPressEvent", &Self::onPressEvent)
      .Field("onHoldingEvent", &Self::onHoldingEvent)
      .Field("onCancelHoldingEvent", &Self::onCancelHoldingEvent);
}

void SkeletonButton::OnCreate() { HitArea::Of(GetNode()); }

void SkeletonButton::OnPointerDown(const PointerEvent&) {
  if (isLocked) return;
  pressTime = Time::Now();
  isPress = true;
  holdTxt->SetActive(false);
  skeleton->Play(pressOnAnimName);
  if (!isHold) onPressEvent.Emit();
}

void SkeletonButton::OnPointerUp(const PointerEvent&) {
  if (isLocked) return;
  isPress = false;
  // A press that has just started the hold mode ends after the limit, so its release leaves the
  // mode on. A tap of 0.2 seconds cancels.
  if (Time::Since(pressTime) < kLongPressSeconds) CancelHold();
}

void SkeletonButton::OnPointerClick(const PointerEvent&) { PlayClickSound(btnClickAudio); }

void SkeletonButton::Update() {
  if (isPress && !isHold && Time::Since(pressTime) > kLongPressSeconds) HoldBtn();
}

void SkeletonButton::HoldBtn() {
  // With the press cleared, a CancelHold call made while the pointer is still down does not lead
  // Update straight back into the hold mode.
  isPress = false;
  isHold = true;
  holdTxt->SetActive(false);
  onHoldingEvent.Emit();
  skeleton->Play(holdOnAnimName);
  spinTxt->SetKey("Farming/fm_spin_stop");
}

void SkeletonButton::CancelHold() {
  isHold = false;
  holdTxt->SetActive(true);
  skeleton->Play(pressOffAnimName);
  spinTxt->SetKey("Farming/fm_spin_verb");
  onCancelHoldingEvent.Emit();
}

}  // namespace qm
