// The plant detail screen's level block: levelling up, and the way to evolution.

#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menu/plant_detail/plant_care.h"
#include "menu/plant_detail/plant_detail.h"
#include "menu/plant_detail/plant_stats_ui.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr int kMostStarsToEvolveHere = 4;

/// The answer also names the cost and the gold that is left; the client works out both for itself.
struct LevelUpDataResponse {
  static void Describe(Schema<LevelUpDataResponse>& schema) {
    schema.Field("heroInfo", &LevelUpDataResponse::heroInfo);
  }

  std::shared_ptr<PlantData> heroInfo;
};

}  // namespace

void PlantDetail::RefreshLevel(const PlantData& plant) {
  // With 30 of 120 points, `gained` is 0.25 and three quarters of the bar are hidden. A target of
  // zero would divide by zero, so it counts as no progress.
  const float gained = plant.expTarget > 0 ? static_cast<float>(plant.exp) / static_cast<float>(plant.expTarget) : 0;
  EmptyBar(*expBar, 1 - gained);
  expText->SetText(FormatN0(plant.exp) + "/" + FormatN0(plant.expTarget));
  goldText->SetText(FormatN0(LevelUpCost(plant)));

  const std::string limit = plant.IsMaxLevel() ? "(MAX)" : fmt::format("/{}", plant.levelMax);
  levelText->SetText(fmt::format("{} {}{}", Localize("Common", "common_level"), plant.level, limit));

  // Growth ends only when both limits are reached. A plant at its highest level that can still
  // gain stars gets the evolution button instead.
  const bool canGrow = !plant.IsMaxLevel() || !IsFullyEvolved(plant);
  levelupBtnState->Parent()->SetActive(canGrow);
  if (canGrow) SetCurrentLevelBtnState(plant.IsMaxLevel() ? EvolBtnState : levelupBtnState);
}

void PlantDetail::SetCurrentLevelBtnState(const Ref<Node>& state) {
  // The comparison keeps a refresh that stays on the same button from switching it off and on
  // again.
  if (currentLevelBtnState && currentLevelBtnState != state) currentLevelBtnState->SetActive(false);
  state->SetActive(true);
  currentLevelBtnState = state;
}

void PlantDetail::OnClickLevelUp() {
  if (!tapGuard.Accept()) return;
  // The price is worked out from the record shown now, and zero gems means that the gold is
  // enough.
  const int gems = MngMenu::GemsForShortfall(LevelUpCost(*plantData), User().Gold());
  if (gems == 0) {
    LevelUpAsync(plantData);
  } else if (User().gem < gems) {
    Ui().ShowTooltip(Localize("Common", "common_no_gold"));
    Menu().OnClickShop(kShopGold);
  } else {
    // The panel may be confirmed after the screen has moved on or is gone, so the callback holds
    // the plant that was tapped and a reference that it can test.
    Menu().ShowGemConversionPanel(User().Gold(), gems, [self = Ref(this), plant = plantData] {
      if (self) self->LevelUpAsync(plant);
    });
  }
}

Task<> PlantDetail::LevelUpAsync(std::shared_ptr<PlantData> plant) {
  // The answer may come after the screen is destroyed, so `self` is tested before any member is
  // touched. The callback's captures by reference stay valid because they live in this waiting
  // coroutine.
  const Ref<PlantDetail> self = this;
  co_await Api().GetDataFromServer(Subdirectory::Levelup / plant->id / "levelup", [&](const std::string& answer) {
    const auto data = ReadGranted<LevelUpDataResponse>(answer);
    // The cache is asked now, not when the request was sent, because a load may have replaced the
    // record in between.
    if (self && data && data->heroInfo) BookLevelUp(CachedPlant(plant), *data->heroInfo);
  });
}

void PlantDetail::BookLevelUp(const std::shared_ptr<PlantData>& plant, const PlantData& heroInfo) {
  // Must come before the fields below are overwritten: the cost depends on the old `exp` and
  // `expTarget`, and afterwards it would be the price of the next level.
  Menu().SpentGolds(LevelUpCost(*plant), "level_up");
  plant->level = heroInfo.level;
  plant->expTarget = heroInfo.expTarget;
  plant->exp = heroInfo.exp;
  plant->stats = heroInfo.stats;
  plant->baseStats = heroInfo.baseStats;

  // The record is updated in any case; only the drawing depends on the plant still being on view.
  if (Shows(*plant)) {
    RefreshLevel(*plant);
    plantStatsUI->UpdateStats(*plant);
    SpawnOnPlant(levelUpFx);
  }
  AnnouncePlantChange(plant);
  Audio().PlayExptAudio();
}

void PlantDetail::OnClickEvolution() {
  if (plantData->isNFT || plantData->star > kMostStarsToEvolveHere) return Ui().ShowError("er_evol_plant_dapp");
  // Nothing is returned from here. A success comes back through the signal that `InitPlantDetail`
  // connected to.
  if (const auto panel = Menu().ShowPopup(evolvePanel)) panel->Get<EvolveDialog>()->InitData(plantData);
}

}  // namespace qm
