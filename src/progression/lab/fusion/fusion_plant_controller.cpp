/*
 * Registers the tab, slot, card, list and result panel of the plant fusion as scene components.
 */
#include "progression/lab/fusion/fusion_plant_controller.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(FusionPlantController);
QM_COMPONENT(FusionPlantSlotController);
QM_COMPONENT(FusionPlantCardController);
QM_COMPONENT(FusionPlantListController);
QM_COMPONENT(FusionPlantResultPanelController);

}  // namespace qm
