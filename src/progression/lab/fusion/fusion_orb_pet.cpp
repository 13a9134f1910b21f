/*
 * Registers the components of the orb and pet tabs, so that scenes can create them; both result
 * panels are plain aliases of the family's template.
 */
#include "progression/lab/fusion/fusion_orb_pet.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(FusionOrbController);
QM_COMPONENT(FusionOrbSlotController);
QM_COMPONENT(FusionOrbCardController);
QM_COMPONENT(FusionOrbsListController);
QM_COMPONENT(FusionOrbResultPanelController);

QM_COMPONENT(FusionPetController);
QM_COMPONENT(FusionPetSlotController);
QM_COMPONENT(FusionPetCardController);
QM_COMPONENT(FusionPetListController);
QM_COMPONENT(FusionPetResultPanelController);

}  // namespace qm
