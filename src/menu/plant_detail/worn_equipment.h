// Slots that show what a plant wears, without a way to change it.
#pragma once

#include "engine/scene/component.h"
#include "menu/plant_detail/plant_detail_links.h"

namespace qm {

class OrbCardIngame;
class PetMiniCard;

/// One orb slot: locked, empty or filled.
class WornOrb : public Component, public OrbSlotView {
 public:
  static void Describe(Schema<WornOrb>& schema);

  void InitOrbSlot(std::shared_ptr<PlantData> plant) override;

 private:
  void OnSelect();

  int orbSlotIndex = 0;
  Ref<Node> lock, empty;
  Ref<OrbCardIngame> card;
};

/// The pet's slot: empty or filled.
class WornPet : public Component, public PetSlotView {
 public:
  static void Describe(Schema<WornPet>& schema);

  void InitSlot(std::shared_ptr<PlantData> plant) override;

 private:
  void OnSelect();

  Ref<PetMiniCard> card;
};

}  // namespace qm
