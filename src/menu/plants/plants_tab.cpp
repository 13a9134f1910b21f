/*
 * Runs the plants screen: it switches lists, reloads the plants and announces an injured plant for
 * a tutorial. A tap on a label hides the old list and shows the new one, which refills itself when
 * enabled. The refresh button loads the plants into the cache first and then has its list read
 * them from there.
 */
#include "menu/plants/plants_tab.h"

#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "menu/plants/ingame_plant_tab_controller.h"
#include "menu/plants/market_plant_tab_controller.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

constexpr int kHealingTutorial = 104;
constexpr int kHealingTutorialLevel = 7;
constexpr int kRefreshRestMilliseconds = 5000;

}  // namespace

QM_COMPONENT(PlantTabLabel);
QM_COMPONENT(RefreshPlantListBtnController);
QM_COMPONENT(PlantsTab);

void PlantTabLabel::Describe(Schema<PlantTabLabel>& schema) {
  schema.Field("label", &PlantTabLabel::label).Field("tab", &PlantTabLabel::tab);
}

void PlantTabLabel::SetShown(bool shown) {
  label->SetActive(shown);
  tab->SetActive(shown);
}

void RefreshPlantListBtnController::Describe(Schema<RefreshPlantListBtnController>& schema) {
  schema.Field("ingamePlantTab", &RefreshPlantListBtnController::ingamePlantTab)
      .Handler("OnClickRefresh", &RefreshPlantListBtnController::OnClickRefresh);
}

Task<> RefreshPlantListBtnController::OnClickRefresh() {
  // Off for the whole load and the rest after it, so the button cannot start a second load. The
  // five seconds count from the end of the load.
  Get<Button>()->SetInteractable(false);
  co_await Reload();
  co_await Delay(kRefreshRestMilliseconds);
  Get<Button>()->SetInteractable(true);
}

Task<> RefreshPlantListBtnController::Reload() {
  // Lives until `Reload` returns, so the rest in `OnClickRefresh` passes without it.
  const LoadingVeil veil;
  try {
    co_await Database().GetHeroAsync();
  } catch (const JsonError& error) {
    Log::Warning("The plants could not be read: {}", error.what());
  }
  // A hidden list can be skipped, because it reads the cache again when it is next enabled.
  if (ingamePlantTab && ingamePlantTab->IsActive()) ingamePlantTab->RefreshData();
}

void PlantsTab::Describe(Schema<PlantsTab>& schema) {
  schema.Field("currentTab", &PlantsTab::currentTab)
      .Field("ingameLabelTab", &PlantsTab::ingameLabelTab)
      .Field("marketLabelTab", &PlantsTab::marketLabelTab)
      .Field("currTab", &PlantsTab::currTab)
      .Field("ingameTab", &PlantsTab::ingameTab)
      .Field("marketTab", &PlantsTab::marketTab)
      .Field("refreshBtn", &PlantsTab::refreshBtn)
      .Handler("OnClickTab", &PlantsTab::OnClickTab)
      .Handler("Ingame", &PlantsTab::Ingame);
}

void PlantsTab::OnEnable() {
  Menu().SetNameTab(Localize("Common", "common_plants"));
  if (Data().HasCompleteTutorial(kHealingTutorial)) return;
  // Sent at each enabling until the tutorial is complete. With an injured plant, a `nextLevel` of
  // 6 sends nothing and 7 does.
  if (Levels().HasPlantInjured() && User().nextLevel >= kHealingTutorialLevel) {
    Bus().SendMessage(ObserverMessageType::OnPlantInjured);
  }
}

void PlantsTab::OnClickTab(Ref<PlantTabLabel> label) {
  // Hiding has to come before showing: a tap on the current label then ends with it shown, where
  // the other order would leave it hidden. Before the first tap there may be no label to hide.
  if (currTab) currTab->Hide();
  currTab = std::move(label);
  currTab->Show();
  // Depends on the node's name in the scene: renaming the "All" label would hide the refresh
  // button.
  refreshBtn->SetActive(currTab->GetNode().Name() == "All");
}

void PlantsTab::Ingame() {
  if (std::exchange(currentTab, PlantTab::ingame) == PlantTab::ingame) return;
  ingameLabelTab->SetActive(true);
  marketLabelTab->SetActive(false);
  ingameTab->SetActive(true);
  marketTab->SetActive(false);
}

}  // namespace qm
