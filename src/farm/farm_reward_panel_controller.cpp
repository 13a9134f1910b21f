/*
 * Shows farm rewards one at a time and books them when they are claimed. InitData hands a reward
 * to the base panel or, while the panel is open, puts it in a queue; OnClaim books the entries,
 * closes the panel, runs the callback and then shows the next in the queue. BookFarmReward chooses
 * by type where an entry goes.
 */
#include "farm/farm_reward_panel_controller.h"

#include "data/game_client_database.h"
#include "data/records/items/rewards.h"
#include "engine/scene/component_registry.h"
#include "farm/farming_manager.h"
#include "menu/results/reward_claims.h"

namespace qm {

QM_COMPONENT(FarmRewardPanelController);

void FarmRewardPanelController::Describe(Schema<FarmRewardPanelController>& schema) {
  schema.Base<RewardPanelController>();
}

void FarmRewardPanelController::InitData(RecordList<TypeValueData> entries, std::shared_ptr<X2RewardAdsData> offer,
                                         Action onClaimed) {
  if (isOpen) {
    waiting.push_back({std::move(entries), std::move(offer), std::move(onClaimed)});
    return;
  }
  RewardPanelController::InitData(std::move(entries), std::move(offer), std::move(onClaimed));
}

void FarmRewardPanelController::OnClaim() {
  if (!isOpen) return;
  for (const auto& entry : rewardArr) {
    if (!entry->type.empty()) BookFarmReward(*entry, multipleNum);
  }
  OnClosePanel();
  // The member is emptied before the call, so the same callback cannot run a second time even if
  // it leads back into OnClaim.
  if (const Action claimed = std::exchange(callback, {})) claimed();
  if (isOpen || waiting.empty()) return;  // The callback may have opened the panel again.
  Waiting next = std::move(waiting.front());
  waiting.pop_front();
  RewardPanelController::InitData(std::move(next.entries), std::move(next.offer), std::move(next.onClaimed));
}

void BookFarmReward(const TypeValueData& entry, int multiple) {
  const float amount = entry.value * static_cast<float>(multiple);
  // The fraction is dropped after the multiplication, so an amount of 7.5 books 7. Only gmoxa
  // takes the uncut amount.
  const int whole = static_cast<int>(amount);
  const std::string_view type = entry.type;
  const bool farmKind = type == "gold" || type == "gem" || type == "gmoxa" || type == "water" || type == "spinTurn";
  if (farmKind && !FarmingManager::Instance()) {
    // A raid's loot, claimed on a neighbour's farm: the wallet is booked as it stands, and the farm's own counts come
    // with its next load.
    if (type == "gold") User().SetGold(User().Gold() + whole);
    if (type == "gem") User().gem += whole;
    if (type == "gmoxa") User().gmoxa += amount;
  } else if (farmKind) {
    if (type == "gold") Farm().AddGold(whole);
    if (type == "gem") Farm().AddGem(whole);
    if (type == "gmoxa") Farm().AddGMoxa(amount);
    if (type == "water") Farm().AddWater(whole);
    if (type == "spinTurn") Farm().AddSpinTurn(whole);
  } else if (type == "energy") {
    Database().energyData->SetEnergy(Database().energyData->Energy() + whole);
  } else {
    // Any type that is neither a farm kind nor energy ends up here, with the multiple already
    // counted in.
    BookInCaches(entry, whole);
  }
}

}  // namespace qm
