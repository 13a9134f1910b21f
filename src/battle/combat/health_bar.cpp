/*
 * Sizes the fill, and hides the bar once its time is up.
 */
#include "battle/combat/health_bar.h"

#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr double kSecondsShown = 3;
constexpr float kFillHeight = 0.23f;

}  // namespace

QM_COMPONENT(HealthBar);

void HealthBar::Describe(Schema<HealthBar>& schema) {
  schema.Field("hpSprite", &HealthBar::hpSprite).Field("width", &HealthBar::width);
}

void HealthBar::Show() {
  // Restarts the clock: calls at 0 s and 2 s keep the bar up until 5 s.
  damageTimeStamp = Time::Now();
  SetActive(true);
}

void HealthBar::Hide() {
  SetActive(false);
  // Sent on every call, even if the bar was hidden already.
  onHidden.Emit();
}

void HealthBar::SetShare(float share) { hpSprite->SetSize({share * width, kFillHeight}); }

void HealthBar::Update() {
  if (Time::Since(damageTimeStamp) > kSecondsShown) Hide();
}

}  // namespace qm
