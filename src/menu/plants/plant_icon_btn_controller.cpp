/*
 * Registers the plant button and exposes its focus mark, with the handlers that switch the mark on
 * and off, to scene data.
 */
#include "menu/plants/plant_icon_btn_controller.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PlantIconBtnController);

void PlantIconBtnController::Describe(Schema<PlantIconBtnController>& schema) {
  schema.Field("focusGo", &PlantIconBtnController::focusGo)
      .Handler("OnFocusPlant", &PlantIconBtnController::OnFocusPlant)
      .Handler("Unfocus", &PlantIconBtnController::Unfocus);
}

}  // namespace qm
