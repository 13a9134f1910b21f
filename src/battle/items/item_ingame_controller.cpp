/*
 * Sets up the item boxes that match the lineup and passes selection between them. Buttons are
 * connected once at the start, and from then on a tap clears the old choice before making the new
 * one.
 */
#include "battle/items/item_ingame_controller.h"

#include "battle/arena_link.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(ItemIngameController);

void ItemIngameController::Describe(Schema<ItemIngameController>& schema) {
  using Self = ItemIngameController;
  schema.Field("itemBoxs", &Self::itemBoxs).Field("isPvp", &Self::isPvp);
}

void ItemIngameController::OnStart() {
  for (const std::string& type : isPvp ? ArenaLink::Find()->LineupItems() : Levels().GetItemsArrayInStrategic()) {
    // An empty slot, or an id that storage doesn't know, is passed over.
    const std::shared_ptr<ItemData> item = type.empty() ? nullptr : Database().GetStorageItemWithId(type);
    if (!item) continue;
    for (const Ref<ItemBoxController>& box : itemBoxs) {
      // If a type is listed twice, the boxes filled the first time are skipped, so their buttons
      // aren't connected again.
      if (!box->IsSameItem(type) || box->BroughtIn()) continue;
      box->SetupDataIngame(item);
      box->Get<Button>()->onClick.Connect(this, [this, box] { SetCurrentItemBox(box); });
      box->CancelBtn()->onClick.Connect(this, &ItemIngameController::OnDeselectBtn);
      useItemBoxs.push_back(box);
    }
  }
  Bus().AddSubcriber(ObserverMessageType::OnCancelItem, this);
}

void ItemIngameController::SetCurrentItemBox(const Ref<ItemBoxController>& itembox) {
  // This must come first: deselecting any box clears the targets on all the plant boxes, which
  // would wipe those of the new selection.
  OnDeselectBtn();
  itembox->OnSelectItem();
}

void ItemIngameController::OnDeselectBtn() {
  for (const Ref<ItemBoxController>& box : useItemBoxs) box->OnDeselectItem();
}

void ItemIngameController::Handle(const Message& /*message*/) {
  for (const Ref<ItemBoxController>& box : itemBoxs) {
    // The one topic subscribed to is OnCancelItem, so the message needs no check.
    if (box->IsUsingItem()) box->OnDeselectItem();
  }
}

}  // namespace qm
