/*
 * Takes a list of rewards through reveal, optional doubling, claim and closing. InitData resets
 * the state and starts a routine that adds one cell after another and offers the video at the end.
 * A claim books the list with the multiple reached so far, starts the closing and then runs the
 * caller's callback. Routines and callbacks can outlast the opening that began them, so they are
 * stopped or compared with the opening number before they act.
 */
#include "menu/results/reward_panel_controller.h"

#include "ads/ads_controller.h"
#include "ads/video_ads_btn_controller.h"
#include "cards/crystal_card_controller.h"
#include "cards/orb_cards.h"
#include "cards/plant_ui.h"
#include "cards/reward_item.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "data/records/items/rewards.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "menu/results/reward_burst.h"
#include "menu/results/reward_claims.h"

namespace qm {
namespace {

// The wait also follows the last cell, so seven rewards take 0.7 seconds before doubling is
// offered.
constexpr double kSecondsPerCell = 0.1;
constexpr int kRollInMilliseconds = 160;
constexpr Vec2 kBurstScale{80, 80};

/// The record that an entry of that kind carries; null for an entry of any other kind.
template <class Entry, class Record>
std::shared_ptr<Record> RecordOf(const TypeValueData& entry, std::shared_ptr<Record> Entry::* record) {
  // Also null when the entry is of that kind but carries no record, so callers need only one test.
  const auto* carrier = dynamic_cast<const Entry*>(&entry);
  return carrier ? carrier->*record : nullptr;
}

}  // namespace

QM_COMPONENT(RewardPanelController);

void RewardPanelController::Describe(Schema<RewardPanelController>& schema) {
  schema.Field("panel", &RewardPanelController::panel)
      .Field("rewardLayer", &RewardPanelController::rewardLayer)
      .Field("expandAnim", &RewardPanelController::expandAnim)
      .Field("itemTemplate", &RewardPanelController::itemTemplate)
      .Field("plantRewardTemplate", &RewardPanelController::plantRewardTemplate)
      .Field("orbRewardTemplate", &RewardPanelController::orbRewardTemplate)
      .Field("crystalRewardTemplate", &RewardPanelController::crystalRewardTemplate)
      .Field("rewardFx", &RewardPanelController::rewardFx)
      .Field("x2RewardBtn", &RewardPanelController::x2RewardBtn)
      .Handler("OnClaim", &RewardPanelController::OnClaim)
      .Handler("OnClickClaimX2", &RewardPanelController::OnClickClaimX2);
}

void RewardPanelController::InitData(RecordList<TypeValueData> entries, std::shared_ptr<X2RewardAdsData> offer,
                                     Action onClaimed) {
  callback = std::move(onClaimed);
  x2RewardAdsData = std::move(offer);
  multipleNum = 1;
  isOpen = true;
  ++opening;

  GetNode().SetAsLastSibling();
  panel->SetActive(true);
  x2RewardBtn->SetActive(false);
  // Has to come before the list is replaced: it stops the old reveal, which may be halfway through
  // a loop over that same list.
  RemoveRewardObj();
  rewardArr = std::move(entries);
  // The reveal and the claim dereference each entry without a test, so nulls must go first.
  std::erase(rewardArr, nullptr);
  reveal = StartRoutine(DelayShowReward());
}

Routine RewardPanelController::DelayShowReward() {
  PlayRewardBurst(rewardFx, Position(), this, kBurstScale);
  expandAnim->Play("ExpandPanel");
  for (const auto& entry : rewardArr) {
    // Stored before the wait, so that a reveal cut short here leaves no cell that RemoveRewardObj
    // can't find.
    goList.push_back(SpawnCell(*entry));
    co_await Seconds(kSecondsPerCell);
  }
  // Offered only after the last cell, so that doubling reaches the number on every one.
  CheckX2Reward();
}

Ref<Node> RewardPanelController::SpawnCell(const TypeValueData& entry) const {
  const auto spawn = [this](const Template& cell) { return Pools().SpawnUI(cell, rewardLayer); };
  Ref<Node> cell;
  // The type and the record must both fit. A "hero" entry without a plant, for example, falls
  // through to the plain item cell, which needs only a type and a value.
  if (const auto plant = RecordOf(entry, &HeroRewardTypeData::plantData); plant && entry.type == "hero") {
    cell = spawn(plantRewardTemplate);
    cell->GetInChildren<PlantUI>()->Init(plant, {}, {});
  } else if (const auto orb = RecordOf(entry, &OrbRewardTypeData::orbData); orb && entry.type == "orb") {
    cell = spawn(orbRewardTemplate);
    cell->GetInChildren<OrbCardIngame>()->InitCard(orb, {}, {});
  } else if (const auto crystal = RecordOf(entry, &CrystalRewardTypeData::crystalData);
             crystal && (entry.type == "crystal" || entry.type == "shard")) {
    cell = spawn(crystalRewardTemplate);
    cell->GetInChildren<CrystalCardController>()->Initdata(crystal);
  } else {
    cell = spawn(itemTemplate);
    cell->Get<RewardItem>()->InitData(entry.type, entry.value);
  }
  return cell;
}

void RewardPanelController::RemoveRewardObj() {
  reveal.Stop();
  // The list is emptied before the first cell is destroyed, and cells that are already gone are
  // skipped.
  for (const Ref<Node>& cell : std::exchange(goList, {})) {
    if (cell) cell->Destroy();
  }
}

void RewardPanelController::CheckX2Reward() {
  const AdsTypeEnum type = x2RewardAdsData ? x2RewardAdsData->adsType : AdsTypeEnum::none;
  // Returning here leaves the button hidden, as InitData set it. Having passed, the offer is known
  // to be present, which OnClickClaimX2 relies on.
  if (type != AdsTypeEnum::dailyrewards && type != AdsTypeEnum::x2checkin) return;
  x2RewardBtn->CheckVideoAds(type);
  x2RewardBtn->SetActive(x2RewardBtn->HasAds());
}

void RewardPanelController::OnClickClaimX2() {
  if (!isOpen) return;
  Ads().ShowVideoReward(x2RewardAdsData->adsType, x2RewardAdsData->requestStr,
                        [self = Ref(this), offered = opening](const std::string&) {
                          // The video can outlast the panel or the opening it was offered in. If
                          // it was offered in opening 3 and ends in opening 4, it must not double
                          // the new rewards.
                          if (self && self->opening == offered) self->OnUserEarnX2Reward();
                        });
}

void RewardPanelController::OnUserEarnX2Reward() {
  multipleNum *= 2;
  for (const Ref<Node>& cell : goList) {
    // Only cells with a RewardItem show a quantity to update; the others stay as they are.
    if (const auto item = cell ? cell->Get<RewardItem>() : nullptr) item->UpdateQuantity(multipleNum);
  }
  Audio().PlayOpenRewardAudio();
  x2RewardBtn->SetActive(false);
}

void RewardPanelController::OnClaim() {
  if (!isOpen) return;
  // Goes through the entries and not the cells, so a claim during the reveal also books what has
  // not been shown yet.
  for (const auto& entry : rewardArr) BookReward(*entry, multipleNum);
  // Closing comes before the callback; the other way round, it would shut a panel that the
  // callback has just opened again.
  OnClosePanel();
  // The callback may open the panel again, with a callback of its own.
  if (const Action claimed = std::exchange(callback, {})) claimed();
}

Task<> RewardPanelController::OnClosePanel() {
  // The panel stays visible while it rolls in, so this flag, not its visibility, is what turns
  // away a second claim.
  isOpen = false;
  RemoveRewardObj();
  expandAnim->Play("RollInPanel");
  const int closed = opening;
  co_await Delay(kRollInMilliseconds);
  // If the callback has opened the panel again during the 160 milliseconds, the numbers differ and
  // the new opening stays visible.
  if (opening == closed) panel->SetActive(false);
}

}  // namespace qm
