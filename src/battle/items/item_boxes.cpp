/*
 * Supplies the effects of the three items and their conditions. Apply returns false to keep the
 * use, and true once the plant has been changed.
 */
#include "battle/items/item_boxes.h"

#include "battle/hud/battle_hub_controller.h"
#include "battle/plants/plant_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(HealthItemController);
QM_COMPONENT(ManaItemController);
QM_COMPONENT(RevivalItemController);

bool HealthItemController::Apply(PlantController& plant) {
  // The battle can end between selection and tap; the use is then kept.
  if (!IsPlaying()) return false;
  plant.OnUseHealItem(Value());
  return true;
}

bool ManaItemController::Apply(PlantController& plant) {
  plant.RegenPercentMana(Value());
  return true;
}

// With no dead plant there is nobody to offer, so the box isn't highlighted.
bool RevivalItemController::CanOffer() const { return CanUseItem() && battleHub->CanUseRevivalItem(); }

bool RevivalItemController::IsTarget(const PlantController& plant) const { return !plant.IsLive(); }

// A video's reward may have revived the plant since it was offered.
bool RevivalItemController::Apply(PlantController& plant) {
  if (!IsPlaying() || plant.IsLive()) return false;
  plant.OnUseRevival();
  return true;
}

}  // namespace qm
