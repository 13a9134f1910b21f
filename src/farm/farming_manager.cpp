/*
 * Holds the client's copy of the farm and passes it on to the beds, the bars and the zombies.
 * Begin loads the configuration, then the farm's data, and only then starts the loop that asks for
 * a new copy at a fixed interval of real time. The configuration must come first, since GetData
 * does nothing without it; Reload asks for it again if it is still absent. Water, spin turns,
 * traps and shields are counted both in the copy and on screen, so the methods that change them
 * need a copy to have come.
 */
#include "farm/farming_manager.h"

#include "core/audio_controller.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "farm/planting/farm_plant_selector_controller.h"
#include "farm/slots/farming_slot_controller.h"
#include "farm/ui/farming_resource_controller.h"
#include "farm/ui/item_board_controller.h"
#include "farm/zombies/farm_blade_controller.h"
#include "farm/zombies/farm_enemy_factory.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr int kSlotPauseMilliseconds = 100;
constexpr int kMinutes = 60;

}  // namespace

QM_COMPONENT(FarmingManager);

void FarmingManager::Describe(Schema<FarmingManager>& schema) {
  using Self = FarmingManager;
  schema.Field("cameraCanvas", &Self::cameraCanvas).Field("farmingSlots", &Self::farmingSlots);
  schema.Field("farmPlantSelector", &Self::farmPlantSelector).Field("farmingResource", &Self::farmingResource);
  schema.Field("itemBoard", &Self::itemBoard).Field("enemyFactory", &Self::enemyFactory);
  schema.Field("farmBlade", &Self::farmBlade).Field("spinBtn", &Self::spinBtn).Field("bgAudio", &Self::bgAudio);
}

// Start and reloads
// ----------------------------------------------------------------------------------------------------

Task<> FarmingManager::Begin() {
  {
    // The inner block ends the veil's life before the reload loop starts, so it covers the first
    // load and none of the later ones.
    const LoadingVeil veil;
    Audio().PlayMusic(bgAudio);
    co_await GetConfigData();
    co_await GetData();
  }
  StartRoutine(ReloadData());
  if (spinBtn) spinBtn->ResumeSpinning();
}

// A reload does not wait for its answer, so that a slow one does not put off the next.
Routine FarmingManager::ReloadData() {
  while (true) {
    co_await RealSeconds(REFRESH_DATA_TIME);
    Reload();
  }
}

Task<> FarmingManager::Reload() {
  if (!SlotConfigDatas) co_await GetConfigData();
  co_await GetData();
}

Task<> FarmingManager::GetConfigData() {
  std::shared_ptr<FarmingSlotConfigDatas> config;
  // The callback writes to a local of this coroutine, which stays alive while the call is awaited.
  co_await Api().GetDataFromServer(Subdirectory::FarmConfig, "",
                                   [&](const std::string& text) { config = ReadData<FarmingSlotConfigDatas>(text); });
  // After a failed request the member keeps what it had. If that is nothing, the next Reload tries
  // again.
  if (!config) co_return;
  SlotConfigDatas = config;
  SetConfigDataToSlot(config->slots);
}

// Without the configuration a copy could not be shown.
Task<> FarmingManager::GetData() {
  if (!SlotConfigDatas) co_return;
  std::string answer;
  // The callback only stores the text. Applying it has waits of its own, which a plain callback
  // could not await.
  co_await Api().GetDataFromServer(Subdirectory::FarmData, "", [&](const std::string& text) { answer = text; });
  if (!answer.empty()) co_await HandleFarmingResponseData(std::move(answer));
}

Task<> FarmingManager::HandleFarmingResponseData(std::string text) {
  // An answer that cannot be read leaves the present copy in place.
  if (const auto data = ReadData<FarmingData>(text)) co_await UpdateNewData(data);
}

Task<> FarmingManager::UpdateNewData(std::shared_ptr<FarmingData> newData) {
  // Needs the old copy, so it comes before the assignment: 5 shields then and 3 now play two
  // losses. The first copy has nothing to compare with and plays none.
  if (farmingData) co_await PlayLostShields(farmingData->shield - newData->shield);
  // Set before the bars are filled, because FillBars and GetBonusResource read the member and not
  // the argument.
  farmingData = newData;
  InitSlot(newData->slots);
  FillBars();
  co_await Delay(kSlotPauseMilliseconds);
}

Task<> FarmingManager::PlayLostShields(int lostShieldNum) {
  const int slotCount = static_cast<int>(farmingSlots.size());
  // A gain in shields makes the number negative and the loop does not run. Nor does it run without
  // beds, so no index is drawn for an empty list.
  for (int i = 0; i < lostShieldNum && slotCount > 0; ++i) {
    if (const auto& slot = farmingSlots[static_cast<size_t>(Random::Range(0, slotCount))]) slot->SpawnAttackFx(true);
    co_await Delay(kSlotPauseMilliseconds);
  }
}

void FarmingManager::FillBars() {
  // The exchange gives true from the second call on, so only the first copy fills the bars. Later
  // copies reach the beds alone, and the bars move on through the Add and Use methods.
  if (std::exchange(barsFilled, true)) return;
  if (farmingResource) farmingResource->InitData(*farmingData);
  if (itemBoard) itemBoard->InitData(*farmingData, GetBonusResource());
}

void FarmingManager::InitSlot(const RecordList<FarmingSlotData>& slots) {
  // The shorter list sets the count, so the server may send more or fewer beds than the scene has;
  // the rest are left alone.
  const size_t count = std::min(slots.size(), farmingSlots.size());
  for (size_t i = 0; i < count; ++i) {
    if (farmingSlots[i]) farmingSlots[i]->InitData(slots[i]);
  }
}

void FarmingManager::SetConfigDataToSlot(const RecordList<FarmingSlotConfigData>& rows) {
  const size_t count = std::min(rows.size(), farmingSlots.size());
  for (size_t i = 0; i < count; ++i) {
    if (farmingSlots[i]) farmingSlots[i]->SetConfigData(*rows[i]);
  }
}

// A configured 5 gives 300; without a configuration the result is 0.
int FarmingManager::GetBlockTime() const { return SlotConfigDatas ? SlotConfigDatas->harvestBlockTime * kMinutes : 0; }

int FarmingManager::GetBonusResource() const {
  const int opened = farmingData ? farmingData->GetSlotNumber() : 0;
  // Rows count from 0, so a slot number of 3 reads row 2. The max makes 0 read the first row, as 1
  // does, instead of row -1.
  return GetConfigRow(std::max(opened, 1) - 1).bonusRS;
}

void FarmingManager::UpdateBonusResource() {
  if (itemBoard) itemBoard->UpdateBonusResource(GetBonusResource());
}

FarmingSlotConfigData FarmingManager::GetConfigRow(int index) const {
  // An index out of range, or a configuration that has not come, gives a default row, so callers
  // need no test of their own.
  if (!SlotConfigDatas || index < 0 || index >= std::ssize(SlotConfigDatas->slots)) return {};
  return *SlotConfigDatas->slots[static_cast<size_t>(index)];
}

// Resources
// ------------------------------------------------------------------------------------------------------------

void FarmingManager::AddGold(int value) { farmingResource->AddGold(value); }
void FarmingManager::AddGem(int value) { farmingResource->AddGem(value); }

void FarmingManager::UseGolds(int value) {
  const int gold = User().Gold();
  if (gold >= value) return farmingResource->UseGolds(value);
  // With 100 gold against a price of 250, all 100 are spent and gems pay for the missing 150. With
  // no gold at all, only gems are used.
  const int gems = ToolHelper::GemsForShortfall(value, gold);
  if (gold > 0) farmingResource->UseGolds(gold);
  farmingResource->UseGems(gems);
}

void FarmingManager::UseGems(int value) { farmingResource->UseGems(value); }
void FarmingManager::AddGMoxa(float value) { farmingResource->AddGMoxa(value); }
void FarmingManager::UseGMoxa(float value) { farmingResource->UseGMoxa(value); }

void FarmingManager::AddWater(int value) {
  // The bar is filled from the copy only once, so both must be told of a change; telling one alone
  // would leave the two counts apart.
  farmingResource->AddWater(value);
  farmingData->AddWater(value);
}

void FarmingManager::UseWater(int value) {
  farmingResource->UseWater(value);
  farmingData->UseWater(value);
}

void FarmingManager::AddSpinTurn(int value) {
  farmingResource->AddSpinTurn(value);
  farmingData->AddSpinTurn(value);
}

void FarmingManager::UseSpinTurn() {
  farmingResource->UseSpinTurn(1);
  farmingData->UseSpintTurn();
}

void FarmingManager::SetRemainSpinTurnTime(int seconds) { farmingData->SetSpinTurnRemainTime(seconds); }
void FarmingManager::ReduceSpinTurnRemainTime() { farmingData->ReduceSpinTurnRemainTime(); }

void FarmingManager::AddTrap(int value) {
  farmingData->AddTrap(value);
  itemBoard->AddTrap(value);
}

void FarmingManager::UseTrap(int value) {
  farmingData->UseTrap(value);
  itemBoard->UseTrap(value);
}

void FarmingManager::AddShield(int value) {
  farmingData->AddShield(value);
  itemBoard->AddShield(value);
}

// Zombies
// ---------------------------------------------------------------------------------------------------------------

void FarmingManager::ReleaseEnemyIntoFarmSlot(const Ref<FarmingSlotController>& slot, bool immediately) {
  enemyFactory->ReleaseEnemyIntoFarmSlot(slot, immediately);
  // Turned on with each release, whether or not it is on already; OnKilledEnemy turns it off when
  // no zombie is left.
  farmBlade->TurnBladeOn();
}

void FarmingManager::ReleaseEnemyIntoTutorialSlot(const Ref<FarmingSlotController>& slot) {
  enemyFactory->ReleaseEnemyIntoTutorialSlot(slot);
  farmBlade->TurnBladeOn();
}

void FarmingManager::OnKilledEnemy() {
  enemyFactory->KilledEnemy();
  // Asked after the kill has been reported, so that the last zombie's own death can turn the blade
  // off.
  if (enemyFactory->HasClearAllEnemy()) farmBlade->TurnBladeOff();
}

void PlaceOnFarm(Node& dialog) {
  const Ref<Node>& canvas = Farm().cameraCanvas;
  // Expects the dialog to be on the canvas already and so part of the count: among 5 children it
  // takes index 3 and leaves one sibling after it. The max covers a dialog that is the only child,
  // where the sum gives -1.
  dialog.SetSiblingIndex(std::max(0, canvas->ChildCount() - 2));
}

Ref<Node> OpenOnFarm(const Template& dialog) {
  // Made as a child of the canvas first, because PlaceOnFarm counts it among the canvas's
  // children.
  const Ref<Node> copy = dialog.Instantiate(Farm().cameraCanvas);
  PlaceOnFarm(*copy);
  return copy;
}

}  // namespace qm
