/*
 * Choose which child nodes of a slot to switch on from the plant's record. Each init call sets
 * every node it governs again, so a slot can be reused for another plant. A tap on either slot
 * only calls `ShowComingSoon`.
 */
#include "menu/plant_detail/worn_equipment.h"

#include "cards/orb_cards.h"
#include "cards/pet_cards.h"
#include "data/records/plants/plant_data.h"
#include "engine/scene/component_registry.h"
#include "menu/shell/mng_menu.h"

namespace qm {

QM_COMPONENT(WornOrb);
QM_COMPONENT(WornPet);

void WornOrb::Describe(Schema<WornOrb>& schema) {
  schema.Field("orbSlotIndex", &WornOrb::orbSlotIndex)
      .Field("lock", &WornOrb::lock)
      .Field("empty", &WornOrb::empty)
      .Field("card", &WornOrb::card)
      .Handler("OnSelect", &WornOrb::OnSelect);
}

void WornOrb::InitOrbSlot(std::shared_ptr<PlantData> plant) {
  const bool open = orbSlotIndex < plant->orbslot;
  const auto orb = plant->GetOrbDataAtIndex(orbSlotIndex);
  // An orb with a star of 0 counts as none. With an `orbslot` of 2, index 1 is open, while index 2
  // is locked even if the plant has an orb there.
  const bool filled = open && orb && orb->star != 0;
  lock->SetActive(!open);
  empty->SetActive(open && !filled);
  card->SetActive(filled);
  if (filled) card->InitCard(orb, {}, {});
}

void WornOrb::OnSelect() { ShowComingSoon(); }

void WornPet::Describe(Schema<WornPet>& schema) {
  schema.Field("card", &WornPet::card).Handler("OnSelect", &WornPet::OnSelect);
}

void WornPet::InitSlot(std::shared_ptr<PlantData> plant) {
  // A pet record with an empty id counts as no pet.
  const bool filled = plant->pet && !plant->pet->id.empty();
  card->SetActive(filled);
  if (filled) card->InitData(*plant->pet);
}

void WornPet::OnSelect() { ShowComingSoon(); }

}  // namespace qm
