/*
 * Turns pointer events into clicks and a press animation. The pointer handlers only set `held`;
 * Update then moves `depth` towards it, and SetDepth turns the depth into the node's scale and the
 * hit area's growth. Button adds only a signal to what Pressable does.
 */
#include "engine/ui/button.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

constexpr float kPressSeconds = 0.06f;

}  // namespace

QM_COMPONENT(Button);

void Pressable::Describe(Schema<Pressable>& schema) {
  schema.Field("interactable", &Pressable::interactable).Field("greyWhenDisabled", &Pressable::greyWhenDisabled);
  schema.Field("pressScale", &Pressable::pressScale);
}

void Button::Describe(Schema<Button>& schema) { schema.Base<Pressable>().Field("onClick", &Button::onClick); }

void Pressable::OnCreate() {
  hitArea = HitArea::Of(GetNode());
  if (!interactable) ShowInteractable();
}

// Puts the scale back at once instead of leaving it to Update.
void Pressable::OnDisable() {
  held = false;
  SetDepth(0);
}

void Pressable::SetInteractable(bool value) {
  // Setting the same value again does not walk the images.
  if (std::exchange(interactable, value) != value) ShowInteractable();
}

void Pressable::ShowInteractable() {
  if (!greyWhenDisabled) return;
  for (const auto& image : GetNode().GetAllInChildren<Image>()) image->SetLooksDisabled(!interactable);
}

void Pressable::Click() {
  if (interactable) OnClicked();
}

// With a pressScale of 1 `depth` never leaves 0, so the scale is not touched.
void Pressable::OnPointerDown(const PointerEvent&) { held = interactable && pressScale != 1; }

void Pressable::OnPointerUp(const PointerEvent&) { held = false; }

void Pressable::Update() {
  // A full press takes kPressSeconds: a frame of 0.015 s moves the depth by 0.25.
  if (held || depth > 0) SetDepth(MoveTowards(depth, held ? 1.f : 0.f, Time::Delta(Clock::Real) / kPressSeconds));
}

void Pressable::SetDepth(float value) {
  if (value == depth) return;
  // Someone else may have scaled the node, before the press or during it.
  if (depth == 0 || GetNode().Scale() != shownScale) restScale = GetNode().Scale();
  // Must follow the check above, which needs the old depth to tell a press that is just starting.
  depth = value;
  const float shrink = Lerp(1.f, pressScale, Eased(Ease::Out, depth));
  // shownScale remembers exactly what was set, so that a different scale next time reveals a
  // change from elsewhere.
  GetNode().SetScale(shownScale = restScale * shrink);
  // A press near the edge must not slip off as the node shrinks.
  if (hitArea) hitArea->growth = 1 / shrink;
}

}  // namespace qm
