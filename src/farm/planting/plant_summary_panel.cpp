/*
 * Draws and clears the summary that the planting panels share, and closes them. Derived panels
 * call DrawSummary or DrawEmptySummary from their own set-up and raise openings there, which
 * ClosePanel compares after its wait.
 */
#include "farm/planting/plant_summary_panel.h"

#include <cmath>

#include "cards/pet_cards.h"
#include "core/smart_pool.h"
#include "core/tool_helper.h"
#include "data/records/pictures.h"
#include "data/records/plants/plant_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text.h"
#include "farm/farm_rules.h"
#include "farm/farming_manager.h"
#include "farm/ui/farm_rs_tooltip_controller.h"
#include "ui/buttons.h"

namespace qm {
namespace {

constexpr int kCloseMilliseconds = 220;

}  // namespace

void PlantSummaryPanel::Describe(Schema<PlantSummaryPanel>& schema) {
  using Self = PlantSummaryPanel;
  schema.Field("farmingTimeTxt", &Self::farmingTimeTxt).Field("resourceTxt", &Self::resourceTxt);
  schema.Field("waterCostTxt", &Self::waterCostTxt).Field("confirmBtn", &Self::confirmBtn);
  schema.Field("plantSkeleton", &Self::plantSkeleton).Field("pet", &Self::pet);
  schema.Field("tooltipPanel", &Self::tooltipPanel).Field("animator", &Self::animator);
}

void PlantSummaryPanel::DrawSummary(const PlantData& plant, int water, YieldRounding rounding) {
  const FarmingManager& farm = Farm();
  farmingTimeTxt->SetText(ToolHelper::FormatHoursMinutesSeconds(GrowthSeconds(plant, farm.GetBlockTime())));

  // Only the raw yield is rounded; the bonus is added afterwards. With a raw 12.7 and a bonus of
  // 3, Nearest gives 13 + 3 = 16 and Down gives 12 + 3 = 15.
  const float raw = RawYield(plant);
  const int yield = static_cast<int>(rounding == YieldRounding::Nearest ? std::nearbyint(raw) : std::trunc(raw)) +
                    farm.GetBonusResource();
  resourceTxt->SetText(YieldText(yield, plant.baseStats.farmRate));

  // The cost text also stands for the button: a panel without the text never has its button
  // touched here.
  if (waterCostTxt) {
    // Until the slot configuration is there the cost counts as 0, which any water from 0 up
    // covers.
    const int cost = farm.SlotConfigDatas ? farm.SlotConfigDatas->GetWaterCost(plant.star) : 0;
    waterCostTxt->SetText(cost);
    confirmBtn->SetInteractable(water >= cost);
  }
  if (tooltipPanel) {
    const YieldShares shares = ShareOut(plant, farm.GetBonusResource());
    tooltipPanel->InitData(shares.base, shares.skill, shares.orbs, shares.slots);
  }

  const SkinnedSkeleton figure = PlantSkeleton(plant.Skin());
  plantSkeleton->SetAsset(figure.asset);
  plantSkeleton->SetSkin(figure.skin);
  plantSkeleton->SetClock(Clock::Real);
  plantSkeleton->Loop("idleR");
  plantSkeleton->SetActive(true);
  pet->InitData(plant.pet);
}

// No figures at all, rather than noughts that read as a plant that grows in no time for nothing.
void PlantSummaryPanel::DrawEmptySummary() {
  farmingTimeTxt->SetText("");
  waterCostTxt->SetText("");
  resourceTxt->SetText("");
  plantSkeleton->SetActive(false);
  pet->InitData(nullptr);
  confirmBtn->SetInteractable(false);
}

Task<> PlantSummaryPanel::ClosePanel() {
  // Remembered before the wait. If openings is 3 here and a new InitData makes it 4 within the 220
  // ms, the two differ and the reopened panel stays.
  const int closing = openings;
  animator->Play("Off");
  co_await Delay(kCloseMilliseconds);
  if (closing == openings) Pools().Despawn(GetNode());
}

}  // namespace qm
