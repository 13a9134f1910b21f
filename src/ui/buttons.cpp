/*
 * Gives buttons their click sound, their shrinking under a press and their grey look. ButtonScaler
 * keeps the scale from before the press in restScale, which also marks that a press is under way,
 * until Rise takes it out again.
 */
#include "ui/buttons.h"

#include "core/audio_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

constexpr float kPressedScale = 0.9f;

}  // namespace

QM_COMPONENT(ButtonScaler);
QM_COMPONENT(GrayButton);
QM_COMPONENT(AsyncButton);

void PlayClickSound(Sound own) {
  if (own) return Audio().PlaySfx(own);
  Audio().PlayBtnAudio();
}

void ButtonScaler::Describe(Schema<ButtonScaler>& schema) {
  schema.Field("btnClickAudio", &ButtonScaler::btnClickAudio).Field("isNotScale", &ButtonScaler::isNotScale);
}

void ButtonScaler::OnCreate() {
  // A press scale of 1 leaves the shrinking to this class, so that the two do not multiply.
  if (const auto button = Get<Pressable>(); button && !isNotScale) button->pressScale = 1;
}

void ButtonScaler::OnPointerDown(const PointerEvent&) {
  // A second press before Rise would record the shrunken scale as the one to return to, and shrink
  // the node to 0.81.
  if (isNotScale || restScale) return;
  restScale = GetNode().Scale();
  GetNode().SetScale(*restScale * kPressedScale);
  // A press near the edge must not slip off the smaller node.
  if (const auto area = Get<HitArea>()) area->growth = 1 / kPressedScale;
}

void ButtonScaler::Rise() {
  // Emptied while reading, so a repeated Rise does nothing.
  const std::optional<Vec2> rest = std::exchange(restScale, std::nullopt);
  if (!rest) return;
  // An animation that has scaled the node in the meantime has the last word.
  if (GetNode().Scale() == *rest * kPressedScale) GetNode().SetScale(*rest);
  if (const auto area = Get<HitArea>()) area->growth = 1;
}

void GrayButton::SetInteractable(bool on) {
  Get<Pressable>()->SetInteractable(on);
  Get<Image>()->SetGrey(!on);
}

// Changes the look alone; whether the button takes taps stays as it was.
void GrayButton::SetGrayMaterial() { Get<Image>()->SetGrey(true); }

void GrayButton::SetNoMaterial() { Get<Image>()->SetGrey(false); }

void AsyncButton::Describe(Schema<AsyncButton>& schema) {
  schema.Base<Button>().Field("btnStateMachine", &AsyncButton::btnStateMachine);
}

}  // namespace qm
