/*
 * Runs the popup over a growing slot, with its trap, cancel and two time-cutting actions.
 * InitPopup hands one slot to all four parts; each keeps its own reference and passes its tap on
 * to the slot. The buttons are enabled or greyed from the slot's record and the player's stock
 * when the popup is filled, not as these change later. Cancelling takes a further step through a
 * panel from the pool, which calls back into the slot.
 */
#include "farm/ui/farm_item_popup_controller.h"

#include <cmath>

#include "ads/video_ads_btn_controller.h"
#include "core/smart_pool.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "farm/farm_rules.h"
#include "farm/farming_manager.h"
#include "farm/slots/farming_slot_controller.h"
#include "farm/slots/fm_states.h"
#include "ui/buttons.h"

namespace qm {
namespace {

constexpr Vec3 kAboveSlot{0, 1, 0};
constexpr int kAdvertCheckMilliseconds = 100;

// The member pointer chooses between the video cut and the token cut, so both share the check for
// a missing configuration, which counts as a cut of 0 percent.
int CutPercent(int FarmingSlotConfigDatas::* cut) {
  const auto& config = Farm().SlotConfigDatas;
  return config ? (*config).*cut : 0;
}

}  // namespace

QM_COMPONENT(FarmTrapItemController);
QM_COMPONENT(CancelFarmPanelController);
QM_COMPONENT(FarmCancelController);
QM_COMPONENT(FarmReduceTimeByAdsController);
QM_COMPONENT(FarmReduceTimeByMoxaController);
QM_COMPONENT(FarmItemPopupController);

// The trap
// ------------------------------------------------------------------------------------------------------------

void FarmTrapItemController::Describe(Schema<FarmTrapItemController>& schema) {
  schema.Handler("OnClickSetTrap", &FarmTrapItemController::OnClickSetTrap);
}

void FarmTrapItemController::InitSlot(Ref<FarmingSlotController> farmingSlot) {
  slot = std::move(farmingSlot);
  const auto& farm = Farm().farmingData;
  // A slot without a record counts as not free, which greys the button just as a trap already laid
  // does. The slot itself must be set, as it is read without a check.
  const bool free = slot->SlotData() && !slot->SlotData()->trap;
  Get<GrayButton>()->SetInteractable(farm && farm->trap > 0 && free);
}

void FarmTrapItemController::OnClickSetTrap() {
  if (slot) slot->SetTrapAsyn();
}

// Cancelling
// ---------------------------------------------------------------------------------------------------------

void CancelFarmPanelController::Describe(Schema<CancelFarmPanelController>& schema) {
  schema.Base<PlantSummaryPanel>()
      .Handler("OnClickCancel", &CancelFarmPanelController::OnClickCancel)
      .Handler("OnClickClose", &CancelFarmPanelController::OnClickClose);
}

// The yield is cut down to a whole number here, where the planting panels round it.
void CancelFarmPanelController::InitData(const FarmingSlotData& record, Action action) {
  ++openings;
  onCancelCallback = std::move(action);
  plantData = Database().GetPlantData(record.heroId);
  // An unknown plant empties the summary only. The callback is already stored, so the planting can
  // still be cancelled.
  if (plantData) {
    DrawSummary(*plantData, Farm().GetWater(), YieldRounding::Down);
  } else {
    DrawEmptySummary();
  }
}

// The slot's request goes first, so that its veil covers the closing.
void CancelFarmPanelController::OnClickCancel() {
  // The callback is taken out of its member before it is called, so a second tap while the panel
  // closes finds it empty and sends no second request.
  if (const Action cancel = std::exchange(onCancelCallback, {})) cancel();
  ClosePanel();
}

void FarmCancelController::Describe(Schema<FarmCancelController>& schema) {
  schema.Field("farmingSlot", &FarmCancelController::farmingSlot)
      .Field("continuePopup", &FarmCancelController::continuePopup)
      .Handler("OnClickCancel", &FarmCancelController::OnClickCancel);
}

void FarmCancelController::OnClickCancel() {
  // Without a record there is no planting to cancel, so no panel is opened.
  if (!farmingSlot || !farmingSlot->SlotData()) return;
  const Ref<Node>& canvas = Farm().cameraCanvas;
  const Ref<Node> panel = Pools().SpawnUI(continuePopup, canvas);
  // Puts the panel next to last among the canvas's children, which leaves one above it. With five
  // children, the panel included, the index is 3; the max keeps it at 0 when the panel is the only
  // child.
  panel->SetSiblingIndex(std::max(0, canvas->ChildCount() - 2));
  // The callback holds its own reference to the slot and tests it at the tap, since the slot may
  // have gone while the panel was open.
  panel->Get<CancelFarmPanelController>()->InitData(*farmingSlot->SlotData(), [slot = farmingSlot] {
    if (slot) slot->OnCancelFarming();
  });
}

// Cutting the growth
// -------------------------------------------------------------------------------------------------

void FarmReduceTimeByAdsController::Describe(Schema<FarmReduceTimeByAdsController>& schema) {
  schema.Field("timeTxt", &FarmReduceTimeByAdsController::timeTxt)
      .Field("videoButton", &FarmReduceTimeByAdsController::videoButton)
      .Handler("OnClickReduceTime", &FarmReduceTimeByAdsController::OnClickReduceTime);
}

// The video button checks for a video when it starts; only then is the slot's own count asked.
Task<> FarmReduceTimeByAdsController::InitData(Ref<FarmingSlotController> slot) {
  farmingSlot = std::move(slot);
  const int percent = CutPercent(&FarmingSlotConfigDatas::reductHarvestTimeByAds);
  // Written before the wait, so that the text is right from the start and only the button's state
  // comes later.
  timeTxt->SetText(CutText(percent, farmingSlot->GetFarmingTime()));
  co_await Delay(kAdvertCheckMilliseconds);
  // The slot is tested again because it may have gone during the wait. Without a video the button
  // stays as it has set itself.
  if (!farmingSlot || !videoButton->HasAds()) co_return;
  videoButton->SetInteractable(farmingSlot->CanReduceTimeByAds());
}

void FarmReduceTimeByAdsController::OnClickReduceTime() {
  if (farmingSlot) farmingSlot->ReduceHarvestTimeByAds();
}

void FarmReduceTimeByMoxaController::Describe(Schema<FarmReduceTimeByMoxaController>& schema) {
  schema.Field("priceTxt", &FarmReduceTimeByMoxaController::priceTxt)
      .Field("timeTxt", &FarmReduceTimeByMoxaController::timeTxt)
      .Handler("OnClickReduceTime", &FarmReduceTimeByMoxaController::OnClickReduceTime);
}

// The server has the last word; the tokens are taken only after its answer.
void FarmReduceTimeByMoxaController::InitData(Ref<FarmingSlotController> slot) {
  farmingSlot = std::move(slot);
  const int price = farmingSlot->FarmingState().GetPriceReduceHarvestTime();
  priceTxt->SetText(price);
  const auto& record = farmingSlot->SlotData();
  const bool uncut = record && record->reduceTimeByMoxaCount <= 0;
  // A price of 0 greys the button instead of making the cut free. With a price of 5, a balance of
  // 4.5 is too little and 5 is enough; the price is cast because the balance is a float.
  Get<GrayButton>()->SetInteractable(uncut && price != 0 && User().gmoxa >= static_cast<float>(price));
  const int percent = CutPercent(&FarmingSlotConfigDatas::reductHarvestTimeByMoxa);
  timeTxt->SetText(CutText(percent, farmingSlot->GetFarmingTime()));
}

void FarmReduceTimeByMoxaController::OnClickReduceTime() {
  if (farmingSlot) farmingSlot->ReduceHarvestTimeByMoxa();
}

// The popup
// ------------------------------------------------------------------------------------------------------------

void FarmItemPopupController::Describe(Schema<FarmItemPopupController>& schema) {
  using Self = FarmItemPopupController;
  schema.Field("trapItem", &Self::trapItem).Field("farmCancel", &Self::farmCancel);
  schema.Field("farmReduceTimeByMoxa", &Self::farmReduceTimeByMoxa)
      .Field("farmReduceTimeByAds", &Self::farmReduceTimeByAds);
  schema.Field("panel", &Self::panel).Handler("OnClickClose", &Self::OnClickClose);
}

void FarmItemPopupController::InitPopup(Ref<FarmingSlotController> slot) {
  // Another slot may be tapped while the popup is still open, and its predecessor would otherwise
  // stay highlighted. The same slot tapped again keeps its highlight.
  if (currSlot && currSlot != slot) currSlot->FarmingState().DisableSelectHighLight();
  currSlot = std::move(slot);
  currSlot->FarmingState().EnableSelectHighLight();
  panel->SetPosition(currSlot->Position() + kAboveSlot);
  // Switched on before the parts are filled, so that the video button can start and look for a
  // video during the wait in the InitData of its part.
  SetActive(true);
  trapItem->InitSlot(currSlot);
  farmCancel->InitData(currSlot);
  farmReduceTimeByMoxa->InitData(currSlot);
  // Not awaited: this method returns while the video button's state is still being settled.
  farmReduceTimeByAds->InitData(currSlot);
}

void FarmItemPopupController::OnClickClose() {
  // The slot is kept after closing, so the next InitPopup on another slot turns this highlight off
  // once more, which changes nothing.
  if (currSlot) currSlot->FarmingState().DisableSelectHighLight();
  SetActive(false);
}

}  // namespace qm
