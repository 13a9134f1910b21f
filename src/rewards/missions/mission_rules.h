#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "data/records/recurring/mission_data.h"

// What the mission rows show, as plain functions of the records.

namespace qm {

/// The states of a row's machine.
inline constexpr char kProgressState[] = "Progress";
inline constexpr char kClaimState[] = "Claim";
inline constexpr char kCompleteState[] = "Complete";

/// What follows the label of the season's end: "01d 02h 05m", "02h 05m", or "0d 0h 0m" once it has ended.
std::string MissionTimeLeftText(std::chrono::seconds left);

/// The picture of `chapterIconSprites` for a level mission: two per chapter, the first for a range ending by level 20.
int ChapterIconIndex(int chapter, int levelEnd);

/// A main mission's steps, and the state of its row.
struct MainMissionView {
  int icon = 0;
  int done = 0;
  int total = 0;
  std::string_view state = kProgressState;
  /// The share of the bar left empty, from 0 to 1.
  float emptyShare = 1;
};
MainMissionView ViewMainMission(const MissionClearLevelData& mission);

/// A sub-mission's milestone on show, and the state of its row.
struct SubMissionView {
  /// Into `points`; -1 when the mission has none.
  int milestone = -1;
  std::string_view state = kProgressState;
  float emptyShare = 1;
};
SubMissionView ViewSubMission(const MissionUseItemData& mission);

/// Books a paid milestone in the record: one more paid, and complete once the last is.
void BookMilestone(MissionUseItemData& mission);

}  // namespace qm
