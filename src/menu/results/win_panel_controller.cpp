/*
 * Runs a victory in a fixed order. SetupData records the level as passed, fills in its gold and
 * starts Celebrate, which goes from the title to the mascot to the rewards and plant rows before
 * the player may tap. Waits and tweens use real time, because the battle's clock stands still. The
 * reward data may be missing: then the level's own gold stays on show and the plants gain nothing.
 * Doubled gold is only displayed here; no balance is changed.
 */
#include "menu/results/win_panel_controller.h"

#include <algorithm>
#include <array>

#include "ads/ads_controller.h"
#include "ads/video_ads_btn_controller.h"
#include "alerts/announcement_dots.h"
#include "battle/plants/plant_controller.h"
#include "cards/orb_cards.h"
#include "cards/reward_item.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "data/level_data_controller.h"
#include "data/player_analytics.h"
#include "data/records/battle/end_pve.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/text.h"
#include "menu/results/level_events.h"
#include "menu/results/reward_burst.h"

namespace qm {
namespace {

constexpr double kTitleSeconds = 0.9;
constexpr double kEntranceSeconds = 1.3;
constexpr double kExpandSeconds = 0.4;
// Just longer than a plant row needs, with its delay of 1 second and its run of 0.5, so the bars
// have finished before the tap panel appears.
constexpr double kTallySeconds = 1.6;
constexpr Vec2 kBurstScale{80, 40};

constexpr float kDoublingDelay = 0.2f;
constexpr float kDoublingSeconds = 0.5f;

constexpr std::array<std::string_view, 5> kOrbBoxes{"boxS", "boxA", "boxB", "boxC", "boxD"};
constexpr std::array<std::string_view, 4> kCrystals{"greenCrystal", "redCrystal", "blueCrystal", "yellowCrystal"};
constexpr int kCrystalRarity = 3;

/// Names the battle whose gold a video doubles.
struct DoubleGoldRequest {
  // The name given here is the key in the JSON that goes along with the video request.
  static void Describe(Schema<DoubleGoldRequest>& schema) { schema.Field("pveId", &DoubleGoldRequest::pveId); }

  std::string pveId;
};

}  // namespace

QM_COMPONENT(WinPanelController);

void WinPanelController::Describe(Schema<WinPanelController>& schema) {
  schema.Base<ResultPanel>()
      .Field("panel", &WinPanelController::panel)
      .Field("rewardLayer", &WinPanelController::rewardLayer)
      .Field("goldRow", &WinPanelController::goldRow)
      .Field("tapPanel", &WinPanelController::tapPanel)
      .Field("winTitleAnimation", &WinPanelController::winTitleAnimation)
      .Field("rewardPanelAnimator", &WinPanelController::rewardPanelAnimator)
      .Field("goldQuantity", &WinPanelController::goldQuantity)
      .Field("x2GoldTxt", &WinPanelController::x2GoldTxt)
      .Field("orbCard", &WinPanelController::orbCard)
      .Field("rewardItemCard", &WinPanelController::rewardItemCard)
      .Field("rewardFx", &WinPanelController::rewardFx)
      .Field("x2GoldBtn", &WinPanelController::x2GoldBtn)
      .Handler("OnClickX2Gold", &WinPanelController::OnClickX2Gold);
}

void WinPanelController::SetupData(std::vector<Ref<PlantController>> plants,
                                   std::shared_ptr<EndPvERewardData> rewardData) {
  SetActive(true);
  Audio().PlayWinAudio();
  const std::shared_ptr<LevelData> level = Levels().CurrentLevelData();
  // The record is shared, so the chapter is written into the level itself, and lastPassedLevelData
  // refers to that same record.
  level->chapter = Levels().currentChapter;
  Levels().lastPassedLevelData = level;

  // Stands in until ShowReward replaces it with the amount in the reward data, and remains if
  // there is none.
  UpdateGoldText(level->goldReward);
  x2GoldTxt->SetText(goldQuantity->GetText());
  // The rows stay hidden through the title and the entrance, 0.9 and 1.3 seconds, until Celebrate
  // shows them.
  RowContainer().SetActive(false);
  StartRoutine(Celebrate(std::move(plants), std::move(rewardData)));
  LevelEvents::ReportWin();
}

Routine WinPanelController::Celebrate(std::vector<Ref<PlantController>> plants,
                                      std::shared_ptr<EndPvERewardData> rewardData) {
  winTitleAnimation->Play("victory");
  co_await RealSeconds(kTitleSeconds);

  panel->SetActive(true);
  winTitleAnimation->SetActive(false);
  skeletonAnimation->SetActive(true);
  skeletonAnimation->Play("win_start");
  co_await RealSeconds(kEntranceSeconds);

  skeletonAnimation->Loop("win_idle");
  RowContainer().SetActive(true);
  // Placed at the reward layer but attached to its parent, so the burst does not become one of the
  // layer's cells.
  PlayRewardBurst(rewardFx, rewardLayer->Position(), rewardLayer->Parent(), kBurstScale);
  rewardPanelAnimator->Play("ExpandRewardPanel");
  co_await RealSeconds(kExpandSeconds);

  if (rewardData) ShowReward(*rewardData);
  // Each plant gets the full experience and not a share: with 120 to win, three plants gain 120
  // each. Without reward data the rows still appear, with a gain of 0.
  for (const auto& plant : plants) AddPlantRow(plant->GetPlantData(), rewardData ? rewardData->exp : 0);
  co_await RealSeconds(kTallySeconds);

  tapPanel->SetActive(true);
  if (Levels().IsSpecialMonsterLevel()) x2GoldBtn->SetActive(false);
}

void WinPanelController::ShowReward(const EndPvERewardData& rewardData) {
  goldRow->SetActive(true);
  // An orb with no stars means that none was won, and its card is left alone. The orb record
  // itself must exist, as it is read without a test.
  if (rewardData.orb->star > 0) {
    orbCard->SetActive(true);
    orbCard->InitCard(rewardData.orb, {}, {});
  }
  for (const TypeAmountData& entry : rewardData.rewards) ShowSpecialReward(entry);
  UpdateGoldText(rewardData.gold);
  // Reported from here, so a win without reward data reports no gold.
  PlayerAnalytics::EarnCurrency("gold", rewardData.gold, "win_level");
}

// Goes by the entry's type. A crystal is shown with its own rarity and flags the crystal page as
// new; an orb box flags the box page and leaves a mark in the level data. Any other type just gets
// its cell, with rarity 0.
void WinPanelController::ShowSpecialReward(const TypeAmountData& entry) {
  const bool isCrystal = std::ranges::count(kCrystals, entry.type) > 0;
  const Ref<RewardItem> cell = Pools().SpawnUI(rewardItemCard, rewardLayer)->Get<RewardItem>();
  cell->InitData(entry.type, static_cast<float>(entry.amount), isCrystal ? kCrystalRarity : 0);

  if (isCrystal) FlagAsNew(ItemTabAnnounceType::crystalStorageItemTab);
  if (std::ranges::count(kOrbBoxes, entry.type) > 0) {
    FlagAsNew(ItemTabAnnounceType::boxStorageItemTab);
    Levels().isClaimOrbBoxInPVE = true;
  }
}

void WinPanelController::OnClickX2Gold() {
  // The battle's id tells which gold is meant. The player may have left the scene when the video
  // ends, so the callback tests its reference before it touches the panel.
  Ads().ShowVideoReward(AdsTypeEnum::x2gold, ToJson(DoubleGoldRequest{Levels().startPveData->pveId}),
                        [self = Ref(this)](const std::string&) {
                          if (self) self->IncreaseGold();
                        });
  // Hidden without waiting for the video, so that a second tap cannot ask for the same gold again.
  x2GoldBtn->SetActive(false);
}

void WinPanelController::IncreaseGold() {
  const int gold = Levels().CurrentLevelData()->goldReward;
  // With a reward of 250 the label waits 0.2 seconds and then counts from x250 to x500 in half a
  // second. Game time would leave it standing at the start.
  Tween::Value(this, gold, 2 * gold, kDoublingSeconds, [this](int value) { UpdateGoldText(value); },
               {.delay = kDoublingDelay, .clock = Clock::Real});
}

void WinPanelController::UpdateGoldText(int gold) { goldQuantity->SetText(fmt::format("x{}", gold)); }

}  // namespace qm
