/*
 * Plays the win or loss animation of a plant fusion and reveals the returned plant in step with
 * it. InitFxPanel keeps the callback and the outcome, connects OnEvent and starts the animation
 * through ShowFx; the skeleton's event later brings the sound, the card and the OK button.
 * OnClickClose runs the callback and destroys the panel's node.
 */
#include "progression/lab/fusion/fusion_plant_result_panel_controller.h"

#include "core/audio_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "progression/lab/fusion/fusion_plant_cards.h"
#include "progression/storage/claim_plant_detail_panel_controller.h"

namespace qm {

QM_COMPONENT(FusionPlantResultPanelController);

void FusionPlantResultPanelController::Describe(Schema<FusionPlantResultPanelController>& schema) {
  using Self = FusionPlantResultPanelController;
  schema.Field("fusionCard", &Self::fusionCard)
      .Field("skeletonGraphic", &Self::skeletonGraphic)
      .Field("OkBtn", &Self::OkBtn)
      .Field("plantDetail", &Self::plantDetail)
      .Field("successTitle", &Self::successTitle)
      .Field("failTitle", &Self::failTitle)
      .Handler("OnClickShowDetail", &Self::OnClickShowDetail)
      .Handler("OnClickClose", &Self::OnClickClose);
}

void FusionPlantResultPanelController::InitFxPanel(bool success, const FusionPlantData& data, Action callback) {
  fusionCallback = std::move(callback);
  // The event is connected and isSuccess set before ShowFx starts the animation, so that OnEvent
  // is heard and picks the right sound.
  skeletonGraphic->onEvent.Connect(this, &FusionPlantResultPanelController::OnEvent);
  isSuccess = success;
  ShowFx(success, data.hero);
}

void FusionPlantResultPanelController::ShowFx(bool success, const std::shared_ptr<PlantData>& plant) {
  if (plant) {
    fusionCard->Init(plant, {}, {});
    plantDetail->InitPanel(plant);
    fusionCard->GetNode().Parent()->SetActive(true);
  }
  if (successTitle) successTitle->SetActive(success);
  if (failTitle) failTitle->SetActive(!success);
  skeletonGraphic->Play(success ? "fusion_success" : "fusion_fail", {.loop = false});
}

void FusionPlantResultPanelController::OnEvent(const std::string& name) {
  if (name != OnCardEventName) return;
  isSuccess ? Audio().PlayFusionSuccessAudio() : Audio().PlayFusionFailAudio();
  // The card has no plant when ShowFx got none, and is then not raised.
  if (fusionCard->GetPlantData()) fusionCard->SetActive(true);
  OkBtn->SetActive(true);
}

void FusionPlantResultPanelController::OnClickShowDetail() {
  skeletonGraphic->SetActive(false);
  OkBtn->SetActive(false);
  plantDetail->SetActive(true);
}

void FusionPlantResultPanelController::OnClickClose() {
  // The exchange empties fusionCallback before the call, so a second close, even from within the
  // callback, does not run it again.
  if (fusionCallback) std::exchange(fusionCallback, nullptr)();
  GetNode().Destroy();
}

}  // namespace qm
