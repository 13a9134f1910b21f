/*
 * Switches the crafting room between its chest and box tabs. Each tap shows its own label, hides
 * the other and moves the shared state machine to that tab's node. Showing the screen sets the
 * menu title, while starting it sets off the loading of the farm storage. Neither of those two
 * steps picks a tab.
 */
#include "progression/lab/crafting/crafting_zoom.h"

#include "data/game_client_database.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "menu/shell/mng_menu.h"
#include "progression/lab/crafting/chest_craft_controller.h"

namespace qm {

QM_COMPONENT(CraftingZoom);

void CraftingZoom::Describe(Schema<CraftingZoom>& schema) {
  using Self = CraftingZoom;
  schema.Field("boxLabel", &Self::boxLabel)
      .Field("chestLabel", &Self::chestLabel)
      .Field("roomState", &Self::roomState)
      .Field("chestCraft", &Self::chestCraft)
      .Field("boxCraft", &Self::boxCraft)
      .Handler("OnClickChestCraftTab", &Self::OnClickChestCraftTab)
      .Handler("OnClickBoxCraftTab", &Self::OnClickBoxCraftTab);
}

void CraftingZoom::OnClickChestCraftTab() {
  chestLabel->SetActive(true);
  boxLabel->SetActive(false);
  roomState->ChangeState(Ref(&chestCraft->GetNode()));
}

void CraftingZoom::OnClickBoxCraftTab() {
  boxLabel->SetActive(true);
  chestLabel->SetActive(false);
  roomState->ChangeState(Ref(&boxCraft->GetNode()));
}

// The title is set at each showing, for the screen that was shown before may have set another.
void CraftingZoom::OnEnable() { Menu().SetNameTab(Localize("Menu", "menu_crafting_room")); }

void CraftingZoom::OnStart() { LoadFarmStorage(); }

// OnStart does not await this task, so the tabs can be tapped before the storage has come.
Task<> CraftingZoom::LoadFarmStorage() { co_await Database().GetFarmStorage(); }

}  // namespace qm
