/*
 * Plays a defeat as one timed routine. SetupData shows the panel, notes the level as lost, starts
 * Mourn and reports the loss without waiting for it. Mourn goes from the entrance to the plant
 * rows to the tap layer, on real time because the battle's clock stands still. EndPvE is separate:
 * it is static and touches no panel.
 */
#include "menu/results/lose_panel_controller.h"

#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/tool_helper.h"
#include "data/level_data_controller.h"
#include "data/records/battle/end_pve.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "menu/results/level_events.h"
#include "network/api_controller.h"
#include "network/envelope.h"

namespace qm {
namespace {

constexpr double kEntranceSeconds = 1.3;
constexpr double kExpandSeconds = 0.4;
constexpr double kTallySeconds = 1;

}  // namespace

QM_COMPONENT(LosePanelController);

void LosePanelController::Describe(Schema<LosePanelController>& schema) {
  schema.Base<ResultPanel>().Field("tapLayer", &LosePanelController::tapLayer);
}

void LosePanelController::SetupData(std::vector<Ref<PlantController>> plants) {
  SetActive(true);
  Audio().PlayLoseAudio();
  Levels().losedLevelData = Levels().CurrentLevelData();
  StartRoutine(Mourn(std::move(plants)));
  LevelEvents::ReportLoss();
}

Routine LosePanelController::Mourn(std::vector<Ref<PlantController>> plants) {
  skeletonAnimation->Play("lose_start");
  co_await RealSeconds(kEntranceSeconds);

  skeletonAnimation->Loop("lose_idle");
  RowContainer().SetActive(true);
  co_await RealSeconds(kExpandSeconds);

  for (const auto& plant : plants) {
    // Has to come before the row, which works out the loss at its setup: a plant that began with
    // 80 and now has 0 shows -80.
    plant->GetPlantData()->stats.SetPercentHp(0);
    AddPlantRow(plant->GetPlantData(), 0);
  }
  co_await RealSeconds(kTallySeconds);

  tapLayer->SetActive(true);
}

void LosePanelController::EndPvE(const EndGameData& result) {
  // The result becomes JSON and is encrypted, and that text is the one field of a second JSON
  // object, which is what gets posted.
  const EncryptData body{.encryptData = ToolHelper::Encrypt(ToJson(result), APIController::Get3DesKey())};
  Api().PostDataToServer(Subdirectory::EndPvE, ToJson(body));
}

}  // namespace qm
