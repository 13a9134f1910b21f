/*
 * Turns taps on the laboratory's rooms into calls on the menu, which opens their screens. Fusion
 * and crafting first hand the menu this node and then open tab 0, while the hatch opens on a fixed
 * grade. Only BackToLabRoom works on the laboratory's own state machine, and a room that is not
 * open yet answers with a tooltip.
 */
#include "progression/lab/laboratory_tab.h"

#include "core/ui_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "menu/shell/mng_menu.h"
#include "progression/lab/fusion/fusion_room.h"

namespace qm {
namespace {

// Must equal the name of a state in the `rooms` machine, which is looked up by this text.
constexpr std::string_view kLabRoom = "LabRoom";
/// The grade of egg that the hatch opens on.
constexpr std::string_view kFirstEggGrade = "D";

}  // namespace

QM_COMPONENT(LaboratoryTab);

void LaboratoryTab::Describe(Schema<LaboratoryTab>& schema) {
  schema.Field("fusionRoom", &LaboratoryTab::fusionRoom)
      .Field("craftingRoom", &LaboratoryTab::craftingRoom)
      .Field("rooms", &LaboratoryTab::rooms)
      .Handler("OnClickFusionRoom", &LaboratoryTab::OnClickFusionRoom)
      .Handler("OnClickCraftingRoom", &LaboratoryTab::OnClickCraftingRoom)
      .Handler("OnClickPetHatch", &LaboratoryTab::OnClickPetHatch)
      .Handler("BackToLabRoom", &LaboratoryTab::BackToLabRoom)
      .Handler("OnClickOtherRoom", &LaboratoryTab::OnClickOtherRoom);
}

void LaboratoryTab::OnEnable() { Menu().SetNameTab(Localize("Menu", "menu_lab")); }

// The room's button is on the laboratory: it is taken as soon as the laboratory is shown.
void LaboratoryTab::OnClickFusionRoom() {
  Menu().TakeTapOn(GetNode());
  Menu().OnClickFusionTab(0);
}

void LaboratoryTab::OnClickCraftingRoom() {
  // The tap is taken before the tab opens, in the same order as for the fusion room.
  Menu().TakeTapOn(GetNode());
  Menu().OnClickCraftingTab(0);
}

void LaboratoryTab::OnClickPetHatch() { Menu().OnClickPetHatch(std::string(kFirstEggGrade)); }

void LaboratoryTab::BackToLabRoom() {
  // A layout without the machine is allowed; the tap then does nothing.
  if (rooms) rooms->ChangeState(kLabRoom);
}

void LaboratoryTab::OnClickOtherRoom() { Ui().ShowTooltip(Localize("Common", "common_comingsoon")); }

}  // namespace qm
