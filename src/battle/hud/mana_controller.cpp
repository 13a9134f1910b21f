/*
 * Keeps the mana count and draws it with two fills and a number. The count changes at once; only
 * the fill that follows is animated, through a callback that the tween calls with values in
 * between. SetupMana has to come first, since the fills divide by a cap that is 0 until then.
 */
#include "battle/hud/mana_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kFollowSeconds = 1;
constexpr float kTickSeconds = 1;

}  // namespace

QM_COMPONENT(ManaController);

void ManaController::Describe(Schema<ManaController>& schema) {
  schema.Field("manaImg", &ManaController::manaImg)
      .Field("virtualManaImg", &ManaController::virtualManaImg)
      .Field("manaText", &ManaController::manaText)
      .Field("fullManaFx", &ManaController::fullManaFx);
}

void ManaController::SetupMana(float manaAmount) {
  maxMana = currentMana = manaAmount;
  HandleManaBar(manaAmount);
  HandleVirtualManaBar(manaAmount);
  fullManaFx->SetActive(true);
}

void ManaController::SpentMana(float manaAmount) {
  fullManaFx->SetActive(false);
  Change(-manaAmount, *manaImg, &ManaController::HandleVirtualManaBar);
}

void ManaController::RegenMana(float manaAmount) {
  // The gain is cut to the room left: with a cap of 100 and 90 in hand, 30 adds 10. The virtual
  // fill jumps to 1 and the main one climbs after it from 0.9.
  Change(std::min(manaAmount, maxMana - currentMana), *virtualManaImg, &ManaController::HandleManaBar);
}

void ManaController::Change(float by, Image& leading, void (ManaController::*showFollowing)(float)) {
  // The exchange stores the new count and returns the old one, where the tween must start.
  const float before = std::exchange(currentMana, currentMana + by);
  leading.SetFillAmount(currentMana / maxMana);
  Tween::Value(this, before, currentMana, kFollowSeconds, std::bind_front(showFollowing, this), {.ease = Ease::InOut});
}

void ManaController::RegenManaEverySeconds(float manaPercent) {
  regenManaAmount += PercentOfCap(manaPercent);
  if (regenManaAmount > 0) StartRoutine(Regenerate());
}

Routine ManaController::Regenerate() {
  while (true) {
    RegenMana(regenManaAmount);
    co_await Seconds(kTickSeconds);
  }
}

void ManaController::RegenManaInSecond(float manaPercent, float time) {
  // A time of 0 would divide by zero. With a cap of 200, 10 percent over 4 seconds adds 5 to each
  // tick. No ticks are started here, so it shows only while Regenerate runs.
  if (time > 0) StartRoutine(RaiseRegeneration(PercentOfCap(manaPercent) / time, time));
}

Routine ManaController::RaiseRegeneration(float amount, float seconds) {
  regenManaAmount += amount;
  co_await Seconds(seconds);
  // Taking off its own share, not restoring an old value, lets raises overlap and end in any
  // order.
  regenManaAmount -= amount;
}

void ManaController::HandleManaBar(float value) {
  manaImg->SetFillAmount(value / maxMana);
  // Tests the value drawn, so the effect waits for the following fill to arrive.
  if (value / maxMana == 1) fullManaFx->SetActive(true);
  UpdateManaTxt();
}

void ManaController::HandleVirtualManaBar(float value) {
  virtualManaImg->SetFillAmount(value / maxMana);
  UpdateManaTxt();
}

void ManaController::UpdateManaTxt() { manaText->SetText(static_cast<int>(currentMana)); }

}  // namespace qm
