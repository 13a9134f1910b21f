/*
 * Shows the two powers and carries out the player's choice. InitData looks up the weakest plant in
 * advance, so that OnClickUpgrade can open the plant details at it, while OnClickContinue runs the
 * stored callback. The buttons share one tap guard, and both close the popup.
 */
#include "menu/levels/power_warning_panel_controller.h"

#include <algorithm>

#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "menu/lineup/power_labels.h"
#include "menu/shell/mng_menu.h"

namespace qm {

QM_COMPONENT(PowerWarningPanelController);

void PowerWarningPanelController::Describe(Schema<PowerWarningPanelController>& schema) {
  using Self = PowerWarningPanelController;
  schema.Base<Popup>().Field("teampowerTxt", &Self::teampowerTxt).Field("enemiesPowerTxt", &Self::enemiesPowerTxt);
  schema.Handler("OnClickUpgrade", &Self::OnClickUpgrade).Handler("OnClickContinue", &Self::OnClickContinue);
}

void PowerWarningPanelController::InitData(int teamPower, int enemiesPower, Action onContinue) {
  teampowerTxt->SetText(TeamPowerLabel(teamPower));
  enemiesPowerTxt->SetText(EnemyPowerLabel(enemiesPower));
  onClickContinueCallback = std::move(onContinue);
  plantsData = Database().GetPlantArrayInMenu();
  // The index counts within plantsData, not within the lineup, so the two must be replaced
  // together.
  plantIndex = GetPlantIndex(plantsData, Levels().GetHerosArrayInStrategic());
}

int PowerWarningPanelController::GetPlantIndex(const RecordList<PlantData>& plants,
                                               const std::vector<std::string>& plantsIdInStrategic) {
  int weakest = 0;
  int lowestPower = 0;
  for (const std::string& id : plantsIdInStrategic) {
    const auto plant = std::ranges::find(plants, id, &PlantData::id);
    // A lineup id that is not in the list is passed over.
    if (plant == plants.end()) continue;
    const int power = (*plant)->stats.GetPower();
    // A lowest power of 0 means that no plant has been taken yet. Equal powers keep the earlier
    // plant: with 50, 30 and 30 the second one is chosen.
    if (lowestPower != 0 && power >= lowestPower) continue;
    lowestPower = power;
    weakest = static_cast<int>(plant - plants.begin());
  }
  return weakest;
}

void PowerWarningPanelController::OnClickUpgrade() {
  if (!tapGuard.Accept()) return;
  Menu().ShowPlantDetail(plantsData, plantIndex);
  Close();
}

void PowerWarningPanelController::OnClickContinue() {
  if (!tapGuard.Accept()) return;
  Levels().SetPowerWarningTime();
  if (onClickContinueCallback) onClickContinueCallback();
  Close();
}

}  // namespace qm
