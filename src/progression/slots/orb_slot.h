#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/async/task.h"
#include "menu/plant_detail/plant_detail_links.h"
#include "progression/slots/equipment_slot.h"

namespace qm {

class OrbSelector;

/// One of the orb slots of the plant detail screen: locked, empty or filled. A tap opens the orb selector, through
/// which the player equips, unequips or evolves the slot's orb.
///
/// An equip or unequip is booked on the cached records of the plant and the orbs that it was sent for. One that the
/// server does not grant leaves the slot showing what the cached plant wears.
class OrbSlot : public EquipmentSlot, public OrbSlotView {
 public:
  static void Describe(Schema<OrbSlot>& schema);

  void InitOrbSlot(std::shared_ptr<PlantData> plant) override;
  void OnSelect();

  // The selector's callbacks, besides the OnCancel of every slot.
  void RequestAddOrb(std::shared_ptr<OrbData> orb);
  void RemoveOrb();
  void OnSuccessfullyEvolveOrb(std::shared_ptr<OrbData> orb);

  /// Shows the orb, or the empty state for none and for one without stars.
  void AddOrb(std::shared_ptr<OrbData> orb);

  const std::shared_ptr<OrbData>& GetOrbData() const { return orbData; }

 private:
  void OnEnable() override;
  void ShowEmpty();
  /// What the cache says that the plant wears here.
  void RedrawFromCache(const std::string& plantId);

  Task<> EquipAsync(std::shared_ptr<OrbData> newOrb);
  Task<> UnequipAsync(std::shared_ptr<PlantData> plant, std::shared_ptr<OrbData> removed);

  int orbSlotIndex = 0;
  Ref<OrbSelector> orbSelector;
  Ref<Node> lockState;

  std::shared_ptr<OrbData> orbData;
};

}  // namespace qm
