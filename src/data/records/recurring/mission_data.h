#pragma once

#include "data/records/items/rewards.h"
#include "data/records/server_date.h"

namespace qm {

/// The reward of one step of the daily advert mission.
struct DailyMissionAdsItemData {
  static void Describe(Schema<DailyMissionAdsItemData>& schema);

  std::string type;
  float value = 0;
  int rarity = 0;
  bool x2 = false;  ///< An advert can double it.
};

struct MissionProgressData {
  static void Describe(Schema<MissionProgressData>& schema);

  /// The reward of the step that is due; null when none is left.
  std::shared_ptr<DailyMissionAdsItemData> GetReward() const;

  int levelBegin = 0;
  int levelEnd = 0;
  int chapter = 0;
  /// The levels of the range that have been cleared.
  std::vector<int> levels;
  /// The steps done, and the reward of each, of a mission that is not about levels.
  int progress = 0;
  RecordList<DailyMissionAdsItemData> reward;
};

/// One main mission.
struct MissionClearLevelData {
  static void Describe(Schema<MissionClearLevelData>& schema);

  std::string eventId;
  std::string seasonId;
  std::string name;
  int ticket = 0;    ///< The lucky-wheel tickets it pays.
  std::string type;  ///< "pve" for levels, "video" for adverts.
  std::string description;
  MissionProgressData data;
  bool complete = false;
  bool allowClaim = false;
};

struct DailyMissionData {
  static void Describe(Schema<DailyMissionData>& schema);

  /// The levels of a chapter that count as cleared for its missions.
  std::vector<int> GetPvEMissionLevels(int chapter) const;

  std::string status;
  float totalPool = 0;
  RecordList<MissionClearLevelData> items;
};

struct MissionMilestoneData {
  static void Describe(Schema<MissionMilestoneData>& schema);

  int count = 0;
  /// The index of the last milestone paid, or -1.
  int claimProgress = -1;
};

/// One milestone, and the answer to its claim.
struct MissionClaimMilestoneData {
  static void Describe(Schema<MissionClaimMilestoneData>& schema);

  int p = 0;  ///< The count it takes.
  int reward = 0;
  std::string unit;  ///< The reward's type.
};

/// One sub-mission.
struct MissionUseItemData {
  static void Describe(Schema<MissionUseItemData>& schema);

  std::string eventId;
  std::string seasonId;
  std::string name;
  std::string type;
  std::string img;
  std::string description;
  MissionMilestoneData data;
  std::vector<MissionClaimMilestoneData> points;
  bool complete = false;
  bool allowClaim = false;
};

struct DailyMissionUseItemData {
  static void Describe(Schema<DailyMissionUseItemData>& schema);

  RecordList<MissionUseItemData> items;
};

/// The season's main missions (`dailymission`) and sub-missions (`mission`).
struct MissionData {
  static void Describe(Schema<MissionData>& schema);

  DateTime BeginTime() const { return ServerDate(start); }
  DateTime EndTime() const { return ServerDate(end); }

  std::string start;
  std::string end;
  DailyMissionData dailymission;
  DailyMissionUseItemData mission;
};

/// Claims a mission's reward.
struct ClaimMissionData {
  static void Describe(Schema<ClaimMissionData>& schema);

  std::string eventId;
  std::string seasonId;
};

}  // namespace qm
