#include "battle/pets/pet_shield.h"

#include "battle/plants/plant_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PetShield);

void PetShield::SetPlant(Ref<PlantController> value) {
  plant = std::move(value);
  const float facing = plant->FacesLeft() ? -1 : 1;
  // The children turn back, so that their light still comes from the left.
  for (Node& child : GetNode().Children()) child.SetScale({std::copysign(child.Scale().x, facing), child.Scale().y});
  GetNode().SetScale({facing, 1});
}

bool PetShield::IsShieldOfPlant(std::string_view plantId) const { return plant && plant->PlantId() == plantId; }

}  // namespace qm
