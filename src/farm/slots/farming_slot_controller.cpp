#include "farm/slots/farming_slot_controller.h"

#include "ads/ads_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "farm/farm_reward_panel_controller.h"
#include "farm/farm_rules.h"
#include "farm/farming_manager.h"
#include "farm/planting/farm_plant_selector_controller.h"
#include "farm/slots/fm_states.h"
#include "farm/ui/farm_item_popup_controller.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr int kAttackedPauseMilliseconds = 750;
constexpr int kUnlockShowMilliseconds = 340;
constexpr int kTutorialPauseMilliseconds = 300;
constexpr float kAttackFxHeight = 6;

template <class Answer>
auto Reader(std::shared_ptr<Answer>& answer) {
  return [&answer](const std::string& text) { answer = ReadData<Answer>(text); };
}

/// Runs the action after the tutorial's pause, unless it has run already.
Task<> FinishOnce(std::shared_ptr<Action> finish) {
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

QM_COMPONENT(FarmingSlotController);

void FarmingSlotController::Describe(Schema<FarmingSlotController>& schema) {
  using Self = FarmingSlotController;
  schema.Base<StateMachine>().Field("slotID", &Self::slotID).Field("layerNum", &Self::layerNum);
  schema.Field("lockState", &Self::lockState).Field("unLockState", &Self::unLockState);
  schema.Field("activeState", &Self::activeState).Field("farmingState", &Self::farmingState);
  schema.Field("harvestState", &Self::harvestState).Field("attackState", &Self::attackState);
  schema.Field("fightingPosition", &Self::fightingPosition).Field("attackFx", &Self::attackFx);
  schema.Field("continuePopup", &Self::continuePopup).Field("farmItemPopup", &Self::farmItemPopup);
  schema.Field("unlockSlotSfx", &Self::unlockSlotSfx).Field("setTrapSfx", &Self::setTrapSfx);
}

std::string FarmingSlotController::SlotBody() const { return fmt::format(R"({{"slotIndex":{}}})", slotID); }

void FarmingSlotController::Reinit(const std::shared_ptr<FarmingSlotData>& record) {
  if (record) InitData(record);
}

// The record and its state
// ----------------------------------------------------------------------------------------------------

void FarmingSlotController::SetConfigData(const FarmingSlotConfigData& row) {
  isFighting = false;
  configData = row;
  lockState->SetConfigData(row);
  unLockState->SetConfigData(row);
}

Task<> FarmingSlotController::InitData(std::shared_ptr<FarmingSlotData> record) {
  const auto previous = std::exchange(slotData, record);
  hasCheckTrap = false;
  constexpr std::string_view kAttacked = "attacked";
  if (previous && previous->status != record->status && record->status == kAttacked) {
    SpawnAttackFx(false);
    co_await Delay(kAttackedPauseMilliseconds);
    if (slotData != record) co_return;  // A later record has overtaken it.
  }
  ChangeStatus(record->status);
  WireState(*record);
}

void FarmingSlotController::WireState(const FarmingSlotData& record) {
  const auto self = Ref(this);
  const auto status = ParseEnum<FarmingStatus>(record.status);
  if (!status) return;
  switch (*status) {
    case FarmingStatus::locked:
      lockState->InitData(Farm().IsNextSlot());
      break;
    case FarmingStatus::unlock:
      unLockState->SetConfigData(configData);
      unLockState->OnClickUnlock = [self] {
        if (self) self->OnUnlockSlot();
      };
      break;
    case FarmingStatus::active:
      isFighting = false;
      activeState->onClickToPlanting = [self] {
        if (self) self->OnSelectPlantToFarm();
      };
      break;
    case FarmingStatus::farming:
      farmingState->OnCompletedFarming = [self] {
        if (!self) return;
        self->ChangeStatus(EnumName(FarmingStatus::harvest));
        self->harvestState->InitData(self->slotData);
        self->harvestState->OnClickHarvest = [self] {
          if (self) self->OnHarvest();
        };
      };
      farmingState->OnSelectItem = [self] {
        if (self) self->OnShowItemPopup();
      };
      farmingState->OnReleaseEnemy = [self](bool immediately) {
        if (self) self->OnReleaseEnemy(immediately);
      };
      farmingState->InitData(slotData, isFighting);
      break;
    case FarmingStatus::harvest:
      isFighting = false;
      harvestState->InitData(slotData);
      harvestState->OnClickHarvest = [self] {
        if (self) self->OnHarvest();
      };
      break;
    case FarmingStatus::attacked:
      isFighting = false;
      attackState->InitData(*slotData);
      attackState->OnSelectItem = [self] {
        if (self) self->OnShowItemPopup();
      };
      break;
  }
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
  PlayUnlock(answer->slot);
  co_await Farm().GetData();
}

// The price is taken off here, after the server has charged it, in the order gold, gems, tokens.
Task<> FarmingSlotController::PlayUnlock(std::shared_ptr<FarmingSlotData> record) {
  const FarmingSlotConfigData price = configData;
  unLockState->TurnUnlockFxOn();
  Audio().PlaySfx(unlockSlotSfx);
  co_await Delay(kUnlockShowMilliseconds);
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
  if (config && Farm().GetWater() >= config->GetWaterCost(plant.star)) return true;
  Ui().ShowNotify(Localize("Farming", "fm_out_of_water"));
  return false;
}

Task<> FarmingSlotController::OnPlanting(std::shared_ptr<PlantData> plant) {
  if (!plant || !HasWaterFor(*plant)) co_return;
  const LoadingVeil veil;
  const int water = Farm().SlotConfigDatas->GetWaterCost(plant->star);
  std::shared_ptr<FarmingSlotResponseData> answer;
  co_await Api().PostDataToServer(Subdirectory::FarmPlanting, ToJson(PlantingData{plant->id, slotID}), Reader(answer));
  // The water goes with a planting that the server made, and only then.
  if (!answer || !answer->slot) co_return;
  Farm().UseWater(water);
  Reinit(answer->slot);
  plant->OnFarming();
  Levels().RemovePlantFromStrategic(plant->id);
}

// The tutorial's plant keeps its lineups.
Task<> FarmingSlotController::OnPlantingAsTutorial(std::shared_ptr<PlantData> plant) {
  if (!plant || !HasWaterFor(*plant)) co_return;
  const LoadingVeil veil;
  const int water = Farm().SlotConfigDatas->GetWaterCost(plant->star);
  std::shared_ptr<FarmingSlotResponseData> answer;
  co_await Api().PostDataToServer(Subdirectory::FarmPlantingTutorial, ToJson(PlantingData{plant->id, slotID}),
                                  Reader(answer));
  if (!answer || !answer->slot) co_return;
  Farm().UseWater(water);
  Reinit(answer->slot);
  plant->inFarm = true;
}

// Harvesting
// ---------------------------------------------------------------------------------------------------------

Task<std::shared_ptr<FarmingHarvestResponseData>> FarmingSlotController::Harvest() {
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
    onClaimed();
  }
}

Task<> FarmingSlotController::OnHarvest() {
  const auto answer = co_await Harvest();
  if (!answer) co_return;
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
    const auto finish = std::make_shared<Action>(done);
    self->OpenContinuePanel(
        [self, finish](std::shared_ptr<PlantData> plant) {
          if (self) self->OnPlanting(std::move(plant));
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
  Ads().ShowVideoReward(AdsTypeEnum::reduce_harvest_time, SlotBody(), [self = Ref(this)](const std::string& answer) {
    if (self) self->OnEarnAdsReward(answer);
  });
}

void FarmingSlotController::OnEarnAdsReward(const std::string& answer) {
  if (const auto data = ReadData<FarmingHarvestResponseData>(answer)) Reinit(data->slot);
}

Task<> FarmingSlotController::ReduceHarvestTimeByMoxa() {
  const int price = farmingState->GetPriceReduceHarvestTime();
  std::shared_ptr<FarmingHarvestResponseData> answer;
  co_await Api().PostDataToServer(Subdirectory::FarmReduceHarvestTime, SlotBody(), Reader(answer));
  if (!answer) co_return;
  Reinit(answer->slot);
  Farm().UseGMoxa(static_cast<float>(price));
}

float FarmingSlotController::GetFarmingTime() const {
  const int base = Farm().GetBlockTime();
  const auto plant = PlantOf(slotData);
  return plant ? GrowthSeconds(*plant, base) : static_cast<float>(base);
}

void FarmingSlotController::OnShowItemPopup() {
  if (farmItemPopup) farmItemPopup->InitPopup(Ref(this));
}

// Zombies
// ------------------------------------------------------------------------------------------------------------

void FarmingSlotController::OnReleaseEnemy(bool immediately) {
  if (std::exchange(isFighting, true)) return;
  Farm().ReleaseEnemyIntoFarmSlot(Ref(this), immediately);
}

bool FarmingSlotController::CanActiveTrap() {
  if (std::exchange(hasCheckTrap, true) || !slotData) return false;
  const bool springs = slotData->trap && slotData->HasZombie() && slotData->CanZombieAttacked(ServerNow());
  if (springs) farmingState->TurnTrapOn();
  return springs;
}

void FarmingSlotController::StartFighting() {
  isFighting = true;
  farmingState->OnAttack();
}

void FarmingSlotController::StopFighting() {
  isFighting = false;
  farmingState->OnStopAttack();
}

void FarmingSlotController::ShowAttackedZombieFx() { farmingState->ShowAttackedZombieFx(); }

void FarmingSlotController::SpawnAttackFx(bool hasShield) {
  if (!attackFx) return;
  const Vec3 target = Position();
  const Ref<Node> bullet = Pools().Spawn(attackFx, target + Vec3{0, kAttackFxHeight, 0}, 0, this);
  if (const auto flight = bullet->Get<AttackBullet>()) flight->Fly(target, hasShield);
}

}  // namespace qm
