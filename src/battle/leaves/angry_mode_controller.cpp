/*
 * Runs a booster from click to cooldown. A click that is accepted starts a routine which arms the
 * blade and the effects, waits for the effect time, and then undoes them and starts the countdown.
 * The number of leaves reaches it through UpdateLeaf, and the blur shows whether the booster can
 * be used. Booster data has to be set before a use, and a missing record makes UseBooster do
 * nothing.
 */
#include "battle/leaves/angry_mode_controller.h"

#include "battle/game_play_controller.h"
#include "battle/leaves/blade_controller.h"
#include "battle/leaves/booster_rules.h"
#include "core/audio_controller.h"
#include "data/game_client_database.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr Color kFadedScene{1, 1, 1, 0.3f};
constexpr float kPulseSeconds = 1;
constexpr float kCountdownStep = 0.2f;

}  // namespace

QM_COMPONENT(AngryModeController);

void AngryModeController::Describe(Schema<AngryModeController>& schema) {
  using Self = AngryModeController;
  schema.Field("blade", &Self::blade).Field("blur", &Self::blur);
  schema.Field("useBoosterFx", &Self::useBoosterFx).Field("sceneFx", &Self::sceneFx);
  schema.Field("cooldownImg", &Self::cooldownImg).Field("effectTimeTxt", &Self::effectTimeTxt);
  schema.Field("activeBoosterSfx", &Self::activeBoosterSfx).Handler("OnClickUseBooster", &Self::OnClickUseBooster);
}

void AngryModeController::OnStart() {
  SetupData(GetBoosterDataWithType(User().boosterData, EnumName(boosterTypeEnum)));
}

void AngryModeController::SetupData(std::shared_ptr<BoosterData> data) {
  isUsingBooster = false;
  boosterData = std::move(data);
  hasUnlock = boosterData && qm::HasUnlock(*boosterData, User());
  // Comes last because the blur depends on the state set above.
  UpdateLeaf(0);
}

void AngryModeController::UpdateLeaf(int quantity) {
  leafQuantity = quantity;
  // While the booster runs, the blur may be lifted but isn't put up. Otherwise it follows
  // CanUseBooster both ways.
  if (CanUseBooster() || !isUsingBooster) blur->SetActive(!CanUseBooster());
}

void AngryModeController::OnClickUseBooster() {
  // The guard is asked last, so a click that couldn't be used never reaches it.
  if (!isUsingBooster && CanUseBooster() && clickGuard.Accept()) UseBooster();
}

void AngryModeController::UseBooster() {
  if (!boosterData) return;
  isUsingBooster = true;
  Booster::UseBooster();
  StartRoutine(StartUseBooster(boosterData->effectTime));
}

Routine AngryModeController::StartUseBooster(float time) {
  Audio().PlaySfx(activeBoosterSfx);
  const auto attack = static_cast<float>(GamePlayController::Instance()->GetDmgOfAllLivePlant());
  // The attack is read once, at the start, so a plant that dies later doesn't weaken the blade.
  // With 150 percent and an attack of 200 the damage is 300; fractions are dropped.
  blade->SetupData(static_cast<int>(boosterData->damagePercent * attack / 100), boosterData->effectTime);
  blade->SetActive(true);
  useBoosterFx->SetActive(true);
  EnableSceneFx();

  co_await Seconds(time);

  isUsingBooster = false;
  useBoosterFx->SetActive(false);
  blade->SetActive(false);
  StartCooldown();
  DisableSceneFx();
}

void AngryModeController::EnableSceneFx() {
  sceneFx->SetActive(true);
  // A running pulse has already changed the colour. Reading it again would store a faded tint as
  // the one to return to.
  if (scenePulse.Running()) return;
  sceneColor = sceneFx->GetColor();
  const auto tint = [image = sceneFx](Color color) { image->SetColor(color); };
  scenePulse = Tween::Value(sceneFx, sceneColor, kFadedScene, kPulseSeconds, tint, {.repeat = Repeat::Loop});
}

// The next use pulses from the same colour as this one did.
void AngryModeController::DisableSceneFx() {
  scenePulse.Stop();
  sceneFx->SetColor(sceneColor);
  sceneFx->SetActive(false);
}

void AngryModeController::StartCooldown() {
  cooldownImg->SetActive(true);
  // Two countdowns would write to the same text and fill, so the older one is stopped.
  countdown.Stop();
  countdown = StartRoutine(CalculateEffectTime(boosterData->cooldown));
}

Routine AngryModeController::CalculateEffectTime(float time) {
  const Ref<Node> frame = effectTimeTxt->GetNode().Parent();
  frame->SetActive(true);
  float left = time;
  // A cooldown of 0 skips the loop, and with it the division by time.
  while (left > 0) {
    // The step is taken before drawing: a cooldown of 5 starts at 4.8, shown as 4s with a fill of
    // 0.96.
    left -= kCountdownStep;
    effectTimeTxt->SetText(fmt::format("{}s", static_cast<int>(left)));
    cooldownImg->SetFillAmount(left / time);
    // Waits in real time, so a pause made by the time scale doesn't hold up the cooldown.
    co_await RealSeconds(kCountdownStep);
  }
  frame->SetActive(false);
  // Catches up with UpdateLeaf, which doesn't put the blur up during a use.
  blur->SetActive(!CanUseBooster());
}

}  // namespace qm
