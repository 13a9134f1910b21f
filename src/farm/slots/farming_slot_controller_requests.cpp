// What a slot asks of the server: unlocking, planting, the harvest, cancelling, traps and the growth cuts. Each takes
// the answer's record as the slot's own.

#include "ads/ads_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/text/localization.h"
#include "farm/farm_reward_panel_controller.h"
#include "farm/farm_rules.h"
#include "farm/farming_manager.h"
#include "farm/planting/farm_plant_selector_controller.h"
#include "farm/slots/farming_slot_controller.h"
#include "farm/slots/fm_states.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr int kUnlockShowMilliseconds = 340;
constexpr int kTutorialPauseMilliseconds = 300;

// Makes the success callback that fills the caller's answer. It holds a reference, so the caller
// must await the post while answer is in scope. Text that cannot be read gives null, as does a
// callback that never ran, so one null test in the caller covers every failure.
template <class Answer>
auto Reader(std::shared_ptr<Answer>& answer) {
  return [&answer](const std::string& text) { answer = ReadData<Answer>(text); };
}

/// Runs the action after the tutorial's pause, unless it has run already.
Task<> FinishOnce(std::shared_ptr<Action> finish) {
  // Emptied before the pause, not after: a second button pressed within the 300 ms finds no action
  // and returns.
  const Action once = std::exchange(*finish, {});
  if (!once) co_return;
  co_await Delay(kTutorialPauseMilliseconds);
  once();
}

/// The plant of the record in the cache, or none.
std::shared_ptr<PlantData> PlantOf(const std::shared_ptr<FarmingSlotData>& record) {
  return record && !record->heroId.empty() ? Database().GetPlantData(record->heroId) : nullptr;
}

}  // namespace

// Doubled braces are literal ones to fmt; slot 3 gives {"slotIndex":3}.
std::string FarmingSlotController::SlotBody() const { return fmt::format(R"({{"slotIndex":{}}})", slotID); }

void FarmingSlotController::Reinit(const std::shared_ptr<FarmingSlotData>& record) {
  // The task is not awaited, so the caller goes on while InitData may still be in its pause for an
  // attack.
  if (record) InitData(record);
}

// Unlocking
// -----------------------------------------------------------------------------------------------------------

Task<> FarmingSlotController::OnUnlockSlot() {
  std::shared_ptr<FarmingSlotResponseData> answer;
  {
    const LoadingVeil veil;
    co_await Api().PostDataToServer(Subdirectory::FarmUnlockSlot, SlotBody(), Reader(answer));
  }
  if (!answer || !answer->slot) co_return;
  // Not awaited: the unlock effect plays while the farm's data is fetched again.
  PlayUnlock(answer->slot);
  co_await Farm().GetData();
}

// The price is taken off here, after the server has charged it, in the order gold, gems, tokens.
Task<> FarmingSlotController::PlayUnlock(std::shared_ptr<FarmingSlotData> record) {
  // Copied before the pause, because SetConfigData may replace configData while this waits.
  const FarmingSlotConfigData price = configData;
  unLockState->TurnUnlockFxOn();
  Audio().PlaySfx(unlockSlotSfx);
  co_await Delay(kUnlockShowMilliseconds);
  // Held back until now so that the unlock state stays up for the 340 ms of its effect.
  InitData(record);
  Farm().UpdateBonusResource();
  if (price.gold > 0) Farm().UseGolds(price.gold);
  if (price.gem > 0) Farm().UseGems(price.gem);
  if (price.moxa > 0) Farm().UseGMoxa(static_cast<float>(price.moxa));
}

// Planting
// -----------------------------------------------------------------------------------------------------------

void FarmingSlotController::OnSelectPlantToFarm() {
  Farm().farmPlantSelector->InitData(slotID, [self = Ref(this)](std::shared_ptr<PlantData> plant) {
    if (self) self->OnPlanting(std::move(plant));
  });
}

bool FarmingSlotController::HasWaterFor(const PlantData& plant) const {
  const auto& config = Farm().SlotConfigDatas;
  // Exactly enough water passes: 5 held against a cost of 5. Missing configuration counts as too
  // little, and that is why Plant may use SlotConfigDatas without a test of its own.
  if (config && Farm().GetWater() >= config->GetWaterCost(plant.star)) return true;
  Ui().ShowNotify(Localize("Farming", "fm_out_of_water"));
  return false;
}

Task<bool> FarmingSlotController::Plant(std::shared_ptr<PlantData> plant, Endpoint route) {
  if (!plant || !HasWaterFor(*plant)) co_return false;
  const LoadingVeil veil;
  // The cost is fixed before the request, so a configuration that changes during the wait does not
  // alter what is taken.
  const int water = Farm().SlotConfigDatas->GetWaterCost(plant->star);
  std::shared_ptr<FarmingSlotResponseData> answer;
  co_await Api().PostDataToServer(route, ToJson(PlantingData{plant->id, slotID}), Reader(answer));
  // The water goes with a planting that the server made, and only then.
  if (!answer || !answer->slot) co_return false;
  Farm().UseWater(water);
  Reinit(answer->slot);
  co_return true;
}

Task<> FarmingSlotController::OnPlanting(std::shared_ptr<PlantData> plant) {
  if (!co_await Plant(plant, Subdirectory::FarmPlanting)) co_return;
  // The plant cannot be null here, as Plant returns false for null. Both steps wait for the
  // server's yes, so a failed planting leaves the lineups untouched.
  plant->OnFarming();
  Levels().RemovePlantFromStrategic(plant->id);
}

// The tutorial's plant keeps its lineups.
Task<> FarmingSlotController::OnPlantingAsTutorial(std::shared_ptr<PlantData> plant) {
  if (co_await Plant(plant, Subdirectory::FarmPlantingTutorial)) plant->inFarm = true;
}

// Harvesting
// ---------------------------------------------------------------------------------------------------------

Task<std::shared_ptr<FarmingHarvestResponseData>> FarmingSlotController::Harvest() {
  // Looked up before the request, since slotData may hold another record by the time the answer
  // comes.
  const auto plant = PlantOf(slotData);
  std::shared_ptr<FarmingHarvestResponseData> answer;
  {
    const LoadingVeil veil;
    co_await Api().PostDataToServer(Subdirectory::FarmHarvest, SlotBody(), Reader(answer));
  }
  if (answer && plant) plant->inFarm = false;
  co_return answer;
}

void FarmingSlotController::ShowHarvest(const FarmingHarvestResponseData& answer, Action onClaimed) const {
  if (const auto panel = FindFirst<FarmRewardPanelController>()) {
    panel->InitData(ConvertTypeAmountData(answer.rewards), nullptr, std::move(onClaimed));
  } else if (onClaimed) {
    // Without a panel nobody could claim, so the next step runs at once and the flow does not
    // stall.
    onClaimed();
  }
}

Task<> FarmingSlotController::OnHarvest() {
  const auto answer = co_await Harvest();
  if (!answer) co_return;
  // The harvested record is not taken yet: the slot keeps the old one, whose plant the continue
  // panel offers again. Accepting plants anew, and that answer replaces the record; declining
  // takes the harvested one.
  ShowHarvest(*answer, [self = Ref(this), harvested = answer->slot] {
    if (!self || !self->slotData || self->slotData->heroId.empty()) return;
    self->OpenContinuePanel(
        [self](std::shared_ptr<PlantData> plant) {
          if (self) self->OnPlanting(std::move(plant));
        },
        [self, harvested] {
          if (self) self->Reinit(harvested);
        });
  });
}

// Either button ends the tutorial's harvest, once.
Task<> FarmingSlotController::OnHarvestAsTutorial(Action done) {
  const auto answer = co_await Harvest();
  if (!answer) co_return;
  ShowHarvest(*answer, [self = Ref(this), harvested = answer->slot, done = std::move(done)] {
    if (!self) return;
    // Shared by both buttons' callbacks, so that whichever comes first empties it for the other.
    const auto finish = std::make_shared<Action>(done);
    self->OpenContinuePanel(
        [self, finish](std::shared_ptr<PlantData> plant) {
          if (self) self->OnPlanting(std::move(plant));
          // The planting above is not awaited, so the tutorial's pause runs alongside the request
          // and the tutorial goes on even if the planting fails.
          FinishOnce(finish);
        },
        [self, harvested, finish] {
          if (self) self->Reinit(harvested);
          FinishOnce(finish);
        });
  });
}

void FarmingSlotController::OpenContinuePanel(std::function<void(std::shared_ptr<PlantData>)> onContinue,
                                              Action onDecline) const {
  const Ref<Node>& canvas = Farm().cameraCanvas;
  const Ref<Node> panel = Pools().SpawnUI(continuePopup, canvas);
  // Puts the panel second from last, counting itself: with 5 children it gets index 3. With a
  // single child the sum would be -1, which max raises to 0.
  panel->SetSiblingIndex(std::max(0, canvas->ChildCount() - 2));
  panel->Get<ContinuePlantingPanelController>()->InitData(*slotData, std::move(onContinue), std::move(onDecline));
}

// Cancelling, traps and cuts
// -------------------------------------------------------------------------------------------------

Task<> FarmingSlotController::OnCancelFarming() {
  const LoadingVeil veil;
  std::shared_ptr<FarmingHarvestResponseData> answer;
  co_await Api().PostDataToServer(Subdirectory::FarmCancel, SlotBody(), Reader(answer));
  if (!answer) co_return;
  // Must come before Reinit, which replaces slotData and with it the heroId that finds the plant.
  if (const auto plant = PlantOf(slotData)) plant->inFarm = false;
  Reinit(answer->slot);
}

Task<> FarmingSlotController::SetTrapAsyn() {
  std::shared_ptr<FarmingHarvestResponseData> answer;
  co_await Api().PostDataToServer(Subdirectory::FarmSetTrap, SlotBody(), Reader(answer));
  // A trap is used up once the server has set it; an answer that cannot be read sets none.
  if (!answer) co_return;
  Farm().UseTrap(1);
  Audio().PlaySfx(setTrapSfx);
  Reinit(answer->slot);
}

void FarmingSlotController::ReduceHarvestTimeByAds() {
  // The slot's body goes along with the advertisement, and the answer comes back as text through
  // the callback, perhaps long after; hence the test of self.
  Ads().ShowVideoReward(AdsTypeEnum::reduce_harvest_time, SlotBody(), [self = Ref(this)](const std::string& answer) {
    if (self) self->OnEarnAdsReward(answer);
  });
}

void FarmingSlotController::OnEarnAdsReward(const std::string& answer) {
  if (const auto data = ReadData<FarmingHarvestResponseData>(answer)) Reinit(data->slot);
}

Task<> FarmingSlotController::ReduceHarvestTimeByMoxa() {
  // Read before the request, because Reinit may give the farming state a new record and so another
  // price.
  const int price = farmingState->GetPriceReduceHarvestTime();
  std::shared_ptr<FarmingHarvestResponseData> answer;
  co_await Api().PostDataToServer(Subdirectory::FarmReduceHarvestTime, SlotBody(), Reader(answer));
  if (!answer) co_return;
  Reinit(answer->slot);
  Farm().UseGMoxa(static_cast<float>(price));
}

float FarmingSlotController::GetFarmingTime() const {
  // An empty slot, or a plant that the cache lacks, gives this base time unchanged; otherwise
  // GrowthSeconds works the time out from it and the plant.
  const int base = Farm().GetBlockTime();
  const auto plant = PlantOf(slotData);
  return plant ? GrowthSeconds(*plant, base) : static_cast<float>(base);
}

}  // namespace qm
