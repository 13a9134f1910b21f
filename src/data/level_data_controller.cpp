// What belongs to the player. The tables and their files are in level_data_controller_tables.cpp.

#include "data/level_data_controller.h"

#include "data/data_controller.h"
#include "data/server_records.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr auto kPowerWarningPause = std::chrono::hours(2);

}  // namespace

QM_COMPONENT(LevelDataController);

std::string LevelName(int chapter, int level) { return fmt::format("{}_{}", chapter, level); }

// The comparison is strict, so at exactly two hours the answer is still false.
bool LevelDataController::CanShowPowerWarning() const { return ServerNow() - powerWarningTime > kPowerWarningPause; }

void LevelDataController::SetPowerWarningTime() { powerWarningTime = ServerNow(); }

Task<> LevelDataController::SaveStrategic(const StrategicData& lineup) {
  return Api().PostDataToServer(Subdirectory::SaveStrategic, ToJson(lineup));
}

Task<> LevelDataController::GetCurrentStrategicAsync() {
  const auto lineup = co_await GetRecord<StrategicData>(Subdirectory::GetStrategic);
  if (!lineup) co_return;
  lineup->type.clear();
  // The pointer is replaced, not the record behind it, so a caller that kept the earlier
  // `strategicData` goes on holding the old lineup.
  strategicData = lineup;
}

Task<> LevelDataController::GetLevelRewardAsynce(int chapter) {
  if (chapter == 0) chapter = currentChapter;
  // After `ClearCacheData` the current chapter is 0 too, so a call with 0 ends here without a
  // request.
  if (chapter == 0) co_return;
  const auto progress = co_await GetRecord<LevelRewardProgressData>(Subdirectory::GetChapterReward / chapter);
  if (!progress) co_return;

  // The number asked for is written into the answer, because the search below and `RewardsAt` find
  // a record by it.
  progress->chapter = chapter;
  if (const auto held = FirstWhere(levelRewardsData, Is(&LevelRewardProgressData::chapter, chapter))) {
    // The held record stays and only its list changes, so a chapter has one entry however often it
    // is asked for.
    held->rewards = progress->rewards;
  } else {
    levelRewardsData.push_back(progress);
  }
}

std::shared_ptr<LevelRewardData> LevelDataController::GetLevelReward(int chapter, int level) const {
  const auto rewards = RewardsAt(chapter, level);
  return rewards.empty() ? nullptr : rewards.front();
}

void LevelDataController::OnClaimedLevelReward(int chapter, int level) {
  // The returned list shares its records with `levelRewardsData`, so the marks show in later
  // lookups. Every reward of the level is marked, though `GetLevelReward` gives only the first.
  for (const auto& reward : RewardsAt(chapter, level)) {
    reward->received = true;
    reward->allowClaim = false;
  }
}

RecordList<LevelRewardData> LevelDataController::RewardsAt(int chapter, int level) const {
  const auto progress = FirstWhere(levelRewardsData, Is(&LevelRewardProgressData::chapter, chapter));
  return progress ? AllWhere(progress->rewards, Is(&LevelRewardData::level, level)) : RecordList<LevelRewardData>();
}

std::shared_ptr<LevelData> LevelDataController::CurrentLevelData() const {
  return startPveData && !startPveData->pveId.empty() ? startPveData->levelInfo : nullptr;
}

bool LevelDataController::IsSpecialMonster(int index) const {
  return startPveData && std::ranges::count(startPveData->specialMonsterIndexs, index) > 0;
}

void LevelDataController::ClearCacheData() {
  // The lineup, the level chests and the warning time stay as they are.
  currentChapter = 0;
  startPveData = nullptr;
  lastPassedLevelData = losedLevelData = nullptr;
  hasPlantInjured = false;
}

}  // namespace qm
