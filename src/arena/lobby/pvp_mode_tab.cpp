/*
 * Shows the arena's mode cards and leads from a card to its mode. The tab fetches the mode list
 * once on start and passes the same record to each selector, which looks up its own mode in it.
 * Whether a card can be entered depends on the configuration and not on that list.
 */
#include "arena/lobby/pvp_mode_tab.h"

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"

namespace qm {

QM_COMPONENT(PvpModeSelectorController);
QM_COMPONENT(PvpModeTab);

void PvpModeSelectorController::Describe(Schema<PvpModeSelectorController>& schema) {
  using Self = PvpModeSelectorController;
  schema.Field("pvpmode", &Self::pvpmode).Field("localizeClassStr", &Self::localizeClassStr);
  schema.Field("seasonTxt", &Self::seasonTxt).Field("helpPanel", &Self::helpPanel).Field("button", &Self::button);
  schema.Handler("OnClickPvpMode", &Self::OnClickPvpMode).Handler("OnClickHelp", &Self::OnClickHelp);
}

// Accepts a null list, which is treated like a list without this mode.
void PvpModeSelectorController::InitData(std::shared_ptr<PvpModeData> modes) {
  modeData = std::move(modes);
  const std::string_view name = EnumName(pvpmode);
  std::string title = Localize("Pvp", localizeClassStr);
  // A mode that the list lacks shows its title alone.
  if (const auto mode = modeData ? modeData->GetMode(name) : nullptr) {
    title += fmt::format(" - {} {}", Localize("Pvp", "pvp_season"), mode->season);
  }
  seasonTxt->SetText(title);
  // Until this runs hasEnable is false, so a tap on a card that has not been filled yet only shows
  // the coming-soon notice.
  hasEnable = Config().HasPvpModeEnable(name);
  // Sets the grey both ways, so filling the card again restores its colours if the mode is on.
  for (const Ref<Image>& image : button->GetAllInChildren<Image>()) image->SetGrey(!hasEnable);
}

void PvpModeSelectorController::OnClickPvpMode() {
  if (!hasEnable) return ShowComingSoon();
  Menu().OnSelectPvpMode(pvpmode, false);
}

void PvpModeSelectorController::OnClickHelp() { Menu().ShowPopup(helpPanel); }

void PvpModeTab::Describe(Schema<PvpModeTab>& schema) {
  schema.Field("pvpModeSelectors", &PvpModeTab::pvpModeSelectors);
}

// Sets the tab's name and ticket bar anew at every enabling, as other screens write to the same
// bar.
void PvpModeTab::OnEnable() {
  Menu().SetNameTab(Localize("Menu", "menu_arena"));
  Menu().EnablePvpTicketBar();
}

// The cards are filled after the veil's scope has closed, and even when no list came, so that
// their titles still appear.
Task<> PvpModeTab::LoadModes() {
  {
    const LoadingVeil veil;
    modeData = co_await PvpLevels().GetPvpModeData();
  }
  Menu().UpdatePvpTicketData();
  for (const auto& selector : pvpModeSelectors) selector->InitData(modeData);
}

}  // namespace qm
