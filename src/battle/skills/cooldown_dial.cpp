/*
 * Counts a cooldown down each frame and redraws its shade and number, hiding itself at zero.
 */
#include "battle/skills/cooldown_dial.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(CooldownDial);

void CooldownDial::Describe(Schema<CooldownDial>& schema) {
  schema.Field("cooldownImg", &CooldownDial::cooldownImg).Field("cooldownTxt", &CooldownDial::cooldownTxt);
}

void CooldownDial::Start(float seconds) {
  timeLeft = cooldownTime = seconds;
  Redraw();
}

void CooldownDial::Update() {
  timeLeft -= Time::Delta();
  Redraw();
}

void CooldownDial::Redraw() {
  SetActive(IsRunning());
  // Also keeps a cooldown of 0 from reaching the division below.
  if (!IsRunning()) return;
  cooldownImg->SetFillAmount(timeLeft / cooldownTime);
  // Fractions are cut: 4.9 shows 4, and the last second shows 0.
  cooldownTxt->SetText(static_cast<int>(timeLeft));
}

}  // namespace qm
