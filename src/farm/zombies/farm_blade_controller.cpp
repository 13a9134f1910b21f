/*
 * Switches the blade and the overlay on together, and off again by a timed routine or by an
 * earlier call to TurnBladeOff.
 */
#include "farm/zombies/farm_blade_controller.h"

#include "battle/leaves/blade_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

constexpr Color kTint{1, 1, 1, 0.3f};
constexpr float kTintSeconds = 1;

}  // namespace

QM_COMPONENT(FarmBladeController);

void FarmBladeController::Describe(Schema<FarmBladeController>& schema) {
  schema.Field("blade", &FarmBladeController::blade).Field("zombieFx", &FarmBladeController::zombieFx);
}

// Read before any tween writes to the overlay, so that each tint starts from the scene's own
// colour.
void FarmBladeController::OnCreate() { fromColor = zombieFx->GetColor(); }

void FarmBladeController::TurnBladeOn() {
  // Without this the earlier routine would still switch the blade off at its own time. Released at
  // 0 s and again at 100 s, the blade stays until 220 s, not 120 s.
  useBlade.Stop();
  useBlade = StartRoutine(StartUseBlade());
}

Routine FarmBladeController::StartUseBlade() {
  blade->SetupData(kHitDamage, kBladeSeconds);
  blade->SetActive(true);
  EnableSceneFx();
  co_await Seconds(kBladeSeconds);
  blade->SetActive(false);
  DisableSceneFx();
}

void FarmBladeController::TurnBladeOff() {
  useBlade.Stop();
  blade->SetActive(false);
  DisableSceneFx();
}

void FarmBladeController::EnableSceneFx() {
  zombieFx->SetActive(true);
  tint.Stop();
  tint = Tween::Value(zombieFx, fromColor, kTint, kTintSeconds, [fx = zombieFx](Color color) { fx->SetColor(color); },
                      {.repeat = Repeat::Loop});
}

void FarmBladeController::DisableSceneFx() { zombieFx->SetActive(false); }

}  // namespace qm
