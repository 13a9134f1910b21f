/*
 * Switches a slot between its states and draws the held item and the highlight. `currentState`
 * remembers the node that is on, so changes of state must go through SetCurrentState, or the old
 * node would stay visible beside the new one.
 */
#include "progression/slots/equipment_slot.h"

#include "cards/card_parts.h"
#include "engine/draw/picture.h"
#include "engine/serial/schema.h"
#include "engine/ui/image.h"
#include "ui/distribute_image.h"

namespace qm {

void EquipmentSlot::Describe(Schema<EquipmentSlot>& schema) {
  using Self = EquipmentSlot;
  schema.Field("itemIcon", &Self::itemIcon).Field("bgImg", &Self::bgImg).Field("stars", &Self::stars);
  schema.Field("highlightGo", &Self::highlightGo);
  schema.Field("emptyState", &Self::emptyState).Field("filledState", &Self::filledState);
}

void EquipmentSlot::SetCurrentState(const Ref<Node>& state) {
  // The old state goes off first: when the same state is set again, the other order would leave it
  // hidden.
  if (currentState) currentState->SetActive(false);
  state->SetActive(true);
  currentState = state;
}

void EquipmentSlot::OnCancel() { highlightGo->SetActive(false); }

void EquipmentSlot::ShowFilled(Picture icon, int rarity, int star) {
  ShowIcon(*itemIcon, icon);
  bgImg->SetSpriteWithRare(rarity);
  ShowStars(stars, star);
  SetCurrentState(filledState);
}

void EquipmentSlot::Highlight() {
  // The marker is moved onto this slot before it is shown.
  highlightGo->SetPosition(Position());
  highlightGo->SetActive(true);
}

}  // namespace qm
