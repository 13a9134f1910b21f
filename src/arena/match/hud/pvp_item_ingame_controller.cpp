/*
 * Fills the tray's boxes with the items of the match's bot mode, matched by type, and keeps the
 * filled ones in a second list. Selecting and deselecting work on that second list, while a cancel
 * message from the bus goes through the whole tray. The subscription to that message lasts from
 * start to destruction.
 */
#include "arena/match/hud/pvp_item_ingame_controller.h"

#include "arena/match/pvp_game_play_controller.h"
#include "battle/hud/battle_hub_controller.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PvpItemIngameController);

void PvpItemIngameController::Describe(Schema<PvpItemIngameController>& schema) {
  schema.Field("itemBoxs", &PvpItemIngameController::itemBoxs).Field("battleHub", &PvpItemIngameController::battleHub);
}

void PvpItemIngameController::OnStart() {
  if (!battleHub) battleHub = GetNode().GetInParents<BattleHubController>();
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  if (match) {
    const BotMode& mode = match->BotModeOfMatch();
    const auto catalogue = [](std::string_view type) { return Database().GetItemWithId(type); };
    for (const std::shared_ptr<ItemData>& item : mode.GetItemsData(catalogue)) {
      if (!item) continue;
      for (const Ref<ItemBoxController>& box : itemBoxs) {
        // An item is compared with each box, so two boxes of one type would both be filled and
        // both be listed.
        if (!box->IsSameItem(item->type)) continue;
        box->SetupDataIngame(item);
        useItemBoxs.push_back(box);
      }
    }
  }
  Bus().AddSubcriber(ObserverMessageType::OnCancelItem, this);
}

void PvpItemIngameController::OnDestroy() { Bus().RemoveSubcriber(ObserverMessageType::OnCancelItem, this); }

void PvpItemIngameController::Handle(const Message& /*message*/) {
  for (const Ref<ItemBoxController>& box : itemBoxs) {
    // The message's content does not matter; the boxes that are using an item are the ones to
    // reset.
    if (box->IsUsingItem()) box->OnDeselectItem();
  }
}

void PvpItemIngameController::SetCurrentItemBox(const Ref<ItemBoxController>& box) {
  // The filled boxes are deselected before the new one is selected, so that an earlier choice does
  // not stay marked. A null box just clears the selection.
  for (const Ref<ItemBoxController>& used : useItemBoxs) used->OnDeselectItem();
  currentItemBox = box;
  if (box) box->OnSelectItem();
}

void PvpItemIngameController::OnDeselectBtn() {
  for (const Ref<ItemBoxController>& used : useItemBoxs) used->OnDeselectItem();
  currentItemBox = nullptr;
  if (battleHub) battleHub->CancelUseItem();
}

}  // namespace qm
