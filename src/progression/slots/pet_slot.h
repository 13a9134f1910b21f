#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/async/task.h"
#include "menu/plant_detail/plant_detail_links.h"
#include "progression/slots/equipment_slot.h"

namespace qm {

class PetSelectorController;

/// The pet's slot of the plant detail screen: empty or filled. A tap opens the pet selector, through which the player
/// gives the plant a pet, takes it away or evolves one.
///
/// As with the orb slots, what the server grants is booked on the cached records of the plant and the pets that the
/// request was sent for, and a change that it does not grant leaves the slot showing what the cached plant carries.
class PetSlotController : public EquipmentSlot, public PetSlotView {
 public:
  static void Describe(Schema<PetSlotController>& schema);

  void InitSlot(std::shared_ptr<PlantData> plant) override;
  void OnSelect();
  /// Empties the slot at once, before the server answers.
  void OnClickRemovePet();

  // The selector's callbacks, besides the OnCancel of every slot.
  void RequestAddPet(std::shared_ptr<PetData> pet);
  void RemovePet();
  void OnSuccessfullyEvolvePet(std::shared_ptr<PetData> pet);

  /// Shows the pet; none, or one without stars, shows the empty state and leaves the slot's pet as it was.
  void AddPet(std::shared_ptr<PetData> pet);

  const std::shared_ptr<PetData>& GetPetData() const { return petData; }

 private:
  void OnEnable() override;
  void RedrawFromCache(const std::string& plantId);
  Task<> EquipAsync(std::shared_ptr<PetData> newPet);
  Task<> UnequipAsync(std::shared_ptr<PlantData> plant, std::shared_ptr<PetData> removed);

  Ref<PetSelectorController> petSelector;

  std::shared_ptr<PetData> petData;
};

}  // namespace qm
