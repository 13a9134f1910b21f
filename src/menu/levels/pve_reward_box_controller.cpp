/*
 * Claims a level's reward from the server and carries the answer to the reward panel. InitData
 * posts the claim, and ReadEntries turns the answer into entries. InitReward plays the opening and
 * queues them, and Finish refreshes the matching list once the player has collected. The level id
 * and the plant ids are gathered on the way and read in that last step.
 */
#include "menu/levels/pve_reward_box_controller.h"

#include "cards/item_card_controller.h"
#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "data/level_data_controller.h"
#include "data/records/items/item_data.h"
#include "data/records/items/rewards.h"
#include "data/records/items/storage.h"
#include "data/records/plants/plant_data.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "menu/lineup/plant_card_list_controller.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

using Entries = RecordList<TypeValueData>;

constexpr int kOpeningMilliseconds = 1667;
/// The chest whose plants the fusion tutorial works with, and how many it needs.
constexpr int kFusionPlantsLevel = 15;
constexpr size_t kFusionPlants = 3;

// Decides both how the answer is parsed and whether the item list is refreshed afterwards, so a
// type added here takes part in both.
bool IsItem(std::string_view rewardType) {
  return rewardType == "item" || rewardType == "smallhealth" || rewardType == "revival";
}

/// The entries that `make` gives for the answer's record; unset for a refusal.
template <class T>
std::optional<Entries> EntriesOf(std::string_view answer, auto make) {
  const auto granted = ReadGranted<T>(answer);
  return granted ? std::optional<Entries>(make(granted)) : std::nullopt;
}

}  // namespace

QM_COMPONENT(PveRewardBoxController);

void PveRewardBoxController::Describe(Schema<PveRewardBoxController>& schema) {
  schema.Field("skeletonGraphic", &PveRewardBoxController::skeletonGraphic);
}

Task<> PveRewardBoxController::InitData(int chapterId, int level, Action onUnlockNextChapter, Action onRefused) {
  levelId = level;
  const auto reward = Levels().GetLevelReward(chapterId, level);
  std::optional<Entries> entries;
  if (reward) {
    // The callback writes to locals by reference. They outlast the request because this coroutine
    // waits for it. If the callback does not run, the entries stay unset and the claim counts as
    // refused.
    co_await Api().PostDataToServer(Subdirectory::ClaimLevelReward,
                                    fmt::format(R"({{"chapter":{},"level":{}}})", chapterId, level),
                                    [&](const std::string& answer) { entries = ReadEntries(*reward, answer); });
  }
  // Unset and empty differ here: an empty list was granted and goes on to the opening.
  if (!entries) {
    onRefused();
    ClosePanel();
    co_return;
  }
  Levels().OnClaimedLevelReward(chapterId, level);
  // Not awaited, so this frame can end while the chest is still opening. That is why InitReward
  // takes its type, entries and callback by value.
  InitReward(reward->type, std::move(*entries), std::move(onUnlockNextChapter));
}

std::optional<Entries> PveRewardBoxController::ReadEntries(const LevelRewardData& reward, std::string_view answer) {
  // The type comes from the server's answer but the amount from the level's reward: a quantity of
  // 3 gives one entry worth 3, not three entries.
  const auto counted = [&](const auto& stack) {
    return Entries{std::make_shared<TypeValueData>(stack->type, reward.quantity)};
  };
  if (reward.type == "chest") return EntriesOf<ChestData>(answer, counted);
  if (IsItem(reward.type)) return EntriesOf<ItemData>(answer, counted);
  if (reward.type == "orb") {
    return EntriesOf<OrbData>(answer, [&](const auto& orb) {
      return Entries{std::make_shared<OrbRewardTypeData>(orb, reward.type, reward.quantity)};
    });
  }
  if (reward.type == "crystal" || reward.type == "shard") {
    return EntriesOf<CrystalData>(answer, [&](const auto& crystal) {
      return Entries{std::make_shared<CrystalRewardTypeData>(crystal, reward.type, reward.quantity)};
    });
  }
  if (reward.type == "hero") {
    return EntriesOf<RecordList<PlantData>>(answer, [&](const auto& plants) {
      Entries entries;
      for (const auto& plant : *plants) {
        // Each plant gets an entry of its own, and its id is kept beside it for the fusion
        // tutorial's message.
        entries.push_back(std::make_shared<HeroRewardTypeData>(plant, reward.type, reward.quantity));
        plantIds.push_back(plant->id);
      }
      return entries;
    });
  }
  // An unknown type must still be granted by the server. Its empty list then skips the reward
  // panel.
  return EntriesOf<Json>(answer, [](const auto&) { return Entries{}; });
}

Task<> PveRewardBoxController::InitReward(std::string rewardType, Entries entries, Action onUnlockNextChapter) {
  skeletonGraphic->Play("start");
  Audio().PlayOpenChestAudio();
  co_await Delay(kOpeningMilliseconds);

  // The unlock callback runs even if the box is gone by then. It comes before Finish, which
  // destroys the box.
  const Action onCollected = [box = Ref(this), rewardType, onUnlockNextChapter] {
    onUnlockNextChapter();
    if (box) box->Finish(rewardType);
  };
  // With nothing to show, the reward counts as collected at once.
  if (entries.empty()) {
    onCollected();
    co_return;
  }
  // The box was made after the reward panel, and would cover it.
  SetActive(false);
  // The box is hidden but not destroyed, because the callback still needs it to refresh the lists
  // and close.
  Menu().QueueReward(std::move(entries), onCollected);
}

void PveRewardBoxController::Finish(std::string_view rewardType) {
  // Other types, such as an orb or a crystal, refresh neither list and only close the box.
  if (rewardType == "hero") UpdatePlantList();
  if (IsItem(rewardType)) UpdateItemList();
  ClosePanel();
}

void PveRewardBoxController::UpdatePlantList() const {
  // The list is refreshed only if one is found in the scene.
  if (const auto list = FindFirst<PlantCardListController>()) list->UpdatePlantList();
  // Level 15's chest sends the message with three plants but not with two, and other levels do not
  // send it at all.
  if (levelId == kFusionPlantsLevel && plantIds.size() >= kFusionPlants) {
    Bus().SendMessage(ObserverMessageType::OnClaimPvePlantReward, {plantIds});
  }
}

void PveRewardBoxController::UpdateItemList() {
  if (const auto list = FindFirst<ItemCardListController>()) list->UpdateItemList();
}

}  // namespace qm
