/*
 * Registers the records of a season's missions and answers two questions about them. `MissionData`
 * has two branches: main missions, whose state is a `MissionProgressData`, and sub-missions, whose
 * state is a `MissionMilestoneData` beside a list of milestones. `GetReward` looks at the steps of
 * one mission, while `GetPvEMissionLevels` gathers levels across the main missions. Both leave the
 * records unchanged.
 */
#include "data/records/recurring/mission_data.h"

#include "engine/serial/schema.h"

namespace qm {

void DailyMissionAdsItemData::Describe(Schema<DailyMissionAdsItemData>& schema) {
  schema.Field("type", &DailyMissionAdsItemData::type)
      .Field("value", &DailyMissionAdsItemData::value)
      .Field("rarity", &DailyMissionAdsItemData::rarity)
      .Field("x2", &DailyMissionAdsItemData::x2);
}

void MissionProgressData::Describe(Schema<MissionProgressData>& schema) {
  schema.Field("levelBegin", &MissionProgressData::levelBegin)
      .Field("levelEnd", &MissionProgressData::levelEnd)
      .Field("chapter", &MissionProgressData::chapter)
      .Field("levels", &MissionProgressData::levels)
      .Field("progress", &MissionProgressData::progress)
      .Field("reward", &MissionProgressData::reward);
}

void MissionClearLevelData::Describe(Schema<MissionClearLevelData>& schema) {
  schema.Field("eventId", &MissionClearLevelData::eventId)
      .Field("seasonId", &MissionClearLevelData::seasonId)
      .Field("name", &MissionClearLevelData::name)
      .Field("ticket", &MissionClearLevelData::ticket)
      .Field("type", &MissionClearLevelData::type)
      .Field("description", &MissionClearLevelData::description)
      .Field("data", &MissionClearLevelData::data)
      .Field("complete", &MissionClearLevelData::complete)
      .Field("allowClaim", &MissionClearLevelData::allowClaim);
}

void DailyMissionData::Describe(Schema<DailyMissionData>& schema) {
  schema.Field("status", &DailyMissionData::status)
      .Field("totalPool", &DailyMissionData::totalPool)
      .Field("items", &DailyMissionData::items);
}

void MissionMilestoneData::Describe(Schema<MissionMilestoneData>& schema) {
  // `claimProgress` is an index and not a count, so the next milestone to pay is at `claimProgress
  // + 1`: -1 leads to index 0, the first.
  schema.Field("count", &MissionMilestoneData::count).Field("claimProgress", &MissionMilestoneData::claimProgress);
}

void MissionClaimMilestoneData::Describe(Schema<MissionClaimMilestoneData>& schema) {
  schema.Field("p", &MissionClaimMilestoneData::p)
      .Field("reward", &MissionClaimMilestoneData::reward)
      .Field("unit", &MissionClaimMilestoneData::unit);
}

void MissionUseItemData::Describe(Schema<MissionUseItemData>& schema) {
  schema.Field("eventId", &MissionUseItemData::eventId)
      .Field("seasonId", &MissionUseItemData::seasonId)
      .Field("name", &MissionUseItemData::name)
      .Field("type", &MissionUseItemData::type)
      .Field("img", &MissionUseItemData::img)
      .Field("description", &MissionUseItemData::description)
      .Field("data", &MissionUseItemData::data)
      .Field("points", &MissionUseItemData::points)
      .Field("complete", &MissionUseItemData::complete)
      .Field("allowClaim", &MissionUseItemData::allowClaim);
}

void DailyMissionUseItemData::Describe(Schema<DailyMissionUseItemData>& schema) {
  schema.Field("items", &DailyMissionUseItemData::items);
}

void MissionData::Describe(Schema<MissionData>& schema) {
  schema.Field("start", &MissionData::start)
      .Field("end", &MissionData::end)
      .Field("dailymission", &MissionData::dailymission)
      .Field("mission", &MissionData::mission);
}

void ClaimMissionData::Describe(Schema<ClaimMissionData>& schema) {
  schema.Field("eventId", &ClaimMissionData::eventId).Field("seasonId", &ClaimMissionData::seasonId);
}

std::shared_ptr<DailyMissionAdsItemData> MissionProgressData::GetReward() const {
  // The number of steps done is also the index of the next one: with three rewards, a progress of
  // 0 gives the first, 2 the last, and 3 gives null. The test for a negative value has to stay,
  // since indexing with it would read outside the list.
  return progress >= 0 && progress < std::ssize(reward) ? reward[progress] : nullptr;
}

// Levels keep the order of the missions and are neither sorted nor made unique: two missions of
// the chapter with {1, 2} and {2, 3} give {1, 2, 2, 3}. Without a match the list is empty.
std::vector<int> DailyMissionData::GetPvEMissionLevels(int chapter) const {
  std::vector<int> levels;
  for (const auto& item : items) {
    // `complete` is not consulted, so a mission still under way contributes its levels too.
    if (item->type != "pve" || item->data.chapter != chapter) continue;
    levels.insert(levels.end(), item->data.levels.begin(), item->data.levels.end());
  }
  return levels;
}

}  // namespace qm
