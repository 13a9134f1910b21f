/*
 * Chooses the portrait by the plant's skin and the frame by its rarity, and tints the two
 * together.
 */
#include "battle/hud/plant_box_icon_controller.h"

#include "battle/plants/plant_controller.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PlantBoxIconController);

void PlantBoxIconController::Describe(Schema<PlantBoxIconController>& schema) {
  schema.Field("rarityImg", &PlantBoxIconController::rarityImg).Field("plantIcon", &PlantBoxIconController::plantIcon);
}

void PlantBoxIconController::SetupIcon(const PlantController& plant) {
  plantIcon->SetPicture(Portrait(plant.GetPlantData()->Skin()));
  rarityImg->SetPicture(RarityFrame(plant.GetPlantData()->rarity));
}

void PlantBoxIconController::Tint(Color color) {
  // The colour is set, not built up, so one Clarity undoes any number of Blur calls.
  rarityImg->SetColor(color);
  plantIcon->SetColor(color);
}

}  // namespace qm
