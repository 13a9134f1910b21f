/*
 * Runs two panels: the choice of a plant for a slot, and the offer to plant again after a harvest.
 * The list binds its cards to plant records; a tapped card raises a static signal, which the
 * selector hears only between OnEnable and OnDisable, and its ShowInfor draws the summary.
 * InitData must run at each opening, since it stores the callbacks that the buttons call later.
 * Both panels close through the base's ClosePanel.
 */
#include "farm/planting/farm_plant_selector_controller.h"

#include "core/smart_pool.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "farm/farming_manager.h"
#include "farm/planting/plant_card_in_farming.h"

namespace qm {

QM_COMPONENT(FarmPlantListController);
QM_COMPONENT(FarmPlantSelectorController);
QM_COMPONENT(ContinuePlantingPanelController);

// The list
// ------------------------------------------------------------------------------------------------------------

void FarmPlantListController::Describe(Schema<FarmPlantListController>& schema) {
  schema.Field("plantUITemplate", &FarmPlantListController::plantUITemplate)
      .Field("scrollRect", &FarmPlantListController::scrollRect);
}

void FarmPlantListController::OnEnable() {
  // Fetched before the bind, which takes its row count from this list; the binder reads the same
  // member later, whenever a card is filled.
  PlantDatas = Database().GetPlantArrayCanFarm();
  scrollRect->Bind<PlantCardInFarming>(plantUITemplate, PlantDatas.size(), [this](PlantCardInFarming& card, int row) {
    // A row past the end leaves its card as it was. std::ssize is signed, so it compares directly
    // with the int row.
    if (row < std::ssize(PlantDatas)) card.Init(PlantDatas[static_cast<size_t>(row)], {}, {});
  });
  scrollRect->RefillCells(0);
}

Ref<PlantCardInFarming> FarmPlantListController::FirstCard() const {
  return scrollRect->Content().GetInChildren<PlantCardInFarming>();
}

void FarmPlantListController::OnSelectFirstPlant() const {
  if (const auto card = FirstCard()) card->OnClickSelectCard();
}

Vec3 FarmPlantListController::GetFirstPlantPosition() const {
  const auto card = FirstCard();
  // With no card under the content, as when no plant can be farmed, the list's own position stands
  // in.
  return card ? card->Position() : Position();
}

// The selector
// --------------------------------------------------------------------------------------------------------

void FarmPlantSelectorController::Describe(Schema<FarmPlantSelectorController>& schema) {
  using Self = FarmPlantSelectorController;
  schema.Base<PlantSummaryPanel>().Field("titleTxt", &Self::titleTxt).Field("plantList", &Self::plantList);
  schema.Handler("OnClickPlanting", &Self::OnClickPlanting).Handler("OnClickClose", &Self::OnClickClose);
}

void FarmPlantSelectorController::OnEnable() {
  PlantCardInFarming::onClickFarmPlantCard.Connect(this, &FarmPlantSelectorController::ShowInfor);
}
void FarmPlantSelectorController::OnDisable() { PlantCardInFarming::onClickFarmPlantCard.Disconnect(this); }

void FarmPlantSelectorController::InitData(int slotIndex, Choice choice) {
  // Raising the count first makes a ClosePanel still waiting from the last opening leave this one
  // alone.
  ++openings;
  titleTxt->SetText(Localize("Farming", "fm_farmslot_index", slotIndex + 1));
  onSelectSuccess = std::move(choice);
  // Untick the old card before forgetting it: once currCard is null, ShowInfor has nothing to
  // untick.
  if (currCard) currCard->DeselectCard();
  currCard = nullptr;
  chosenPlant = nullptr;
  DrawEmptySummary();
  SetActive(true);
}

void FarmPlantSelectorController::ShowInfor(const Ref<PlantCardInFarming>& card) {
  // Tapping the same card again skips this, so its tick stays.
  if (currCard && currCard != card) currCard->DeselectCard();
  currCard = card;
  chosenPlant = card->GetPlantData();
  const auto& farm = Farm().farmingData;
  DrawSummary(*chosenPlant, farm ? farm->water : 0, YieldRounding::Nearest);
}

// A recycled card may show another plant by now: the choice is the plant that was tapped.
void FarmPlantSelectorController::OnClickPlanting() {
  if (!chosenPlant) return;
  if (onSelectSuccess) onSelectSuccess(chosenPlant);
  ClosePanel();
}

// After a harvest
// -------------------------------------------------------------------------------------------------------

void ContinuePlantingPanelController::Describe(Schema<ContinuePlantingPanelController>& schema) {
  using Self = ContinuePlantingPanelController;
  schema.Base<PlantSummaryPanel>().Handler("OnClickFarm", &Self::OnClickFarm);
  schema.Handler("OnClickClose", &Self::OnClickClose);
}

void ContinuePlantingPanelController::InitData(const FarmingSlotData& record,
                                               std::function<void(std::shared_ptr<PlantData>)> onContinue,
                                               Action onCancel) {
  ++openings;
  plantData = Database().GetPlantData(record.heroId);
  onContinueCallback = std::move(onContinue);
  onCancelCallback = std::move(onCancel);
  if (plantData) {
    DrawSummary(*plantData, Farm().GetWater(), YieldRounding::Nearest);
  } else {
    DrawEmptySummary();
  }
}

void ContinuePlantingPanelController::OnClickFarm() {
  // The exchange empties the member before the call, so a second tap during the closing animation
  // plants nothing more. Without plant data only the cancel action below runs.
  if (const auto chosen = std::exchange(onContinueCallback, {}); chosen && plantData) chosen(plantData);
  OnClickClose();
}

void ContinuePlantingPanelController::OnClickClose() {
  // Taken out in the same way, so cancel runs at most once per InitData, whichever button is
  // tapped.
  if (const Action cancel = std::exchange(onCancelCallback, {})) cancel();
  // Dropped so that a tap on the plant button while the panel closes can't still plant.
  onContinueCallback = {};
  ClosePanel();
}

}  // namespace qm
