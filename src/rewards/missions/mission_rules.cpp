/*
 * Turns mission records into what the rows show, without touching any interface object. The view
 * functions only read a record and pick its state, step and empty share. `BookMilestone` is the
 * one function that changes a record, and its result feeds the next `ViewSubMission`.
 */
#include "rewards/missions/mission_rules.h"

#include <algorithm>

#include "engine/text/format.h"

namespace qm {
namespace {

/// The client pays no milestone beyond the third.
constexpr int kLastPayableMilestone = 2;
constexpr int kLastNearLevel = 20;

// A total of zero gives an empty bar and avoids the division.
float EmptyShare(double done, double total) { return total > 0 ? static_cast<float>(1 - done / total) : 1; }

}  // namespace

std::string MissionTimeLeftText(std::chrono::seconds left) {
  using namespace std::chrono;
  if (left <= seconds::zero()) return "0d 0h 0m";
  // Each unit is cut from what the larger ones leave, and spare seconds are dropped: 93,900
  // seconds give 1 day, 2 hours and 5 minutes.
  const auto whole = duration_cast<days>(left);
  const auto hoursLeft = duration_cast<hours>(left - whole);
  const auto minutesLeft = duration_cast<minutes>(left - whole - hoursLeft);
  if (whole.count() > 0) {
    return fmt::format("{}d {}h {}m", FormatD2(whole.count()), FormatD2(hoursLeft.count()),
                       FormatD2(minutesLeft.count()));
  }
  return fmt::format("{}h {}m", FormatD2(hoursLeft.count()), FormatD2(minutesLeft.count()));
}

// Chapter 2 gives 3 for a range ending at level 20 and 4 for one ending at 21; index 0 stays free
// for other tasks.
int ChapterIconIndex(int chapter, int levelEnd) { return levelEnd <= kLastNearLevel ? chapter * 2 - 1 : chapter * 2; }

MainMissionView ViewMainMission(const MissionClearLevelData& mission) {
  MainMissionView view;
  const MissionProgressData& data = mission.data;
  if (mission.type == "pve") {
    view.icon = ChapterIconIndex(data.chapter, data.levelEnd);
    view.total = data.levelEnd - data.levelBegin + 1;
    view.done = static_cast<int>(data.levels.size());
  } else {
    view.total = static_cast<int>(data.reward.size());
    view.done = data.progress;
  }
  // This is integer division, so 4 of 5 gives 0 and 5 of 5 gives 1. The test for zero must come
  // first.
  if (view.total != 0 && view.done / view.total == 1 && mission.complete) {
    view.state = mission.allowClaim ? kClaimState : kCompleteState;
  }
  view.emptyShare = EmptyShare(view.done, view.total);
  return view;
}

SubMissionView ViewSubMission(const MissionUseItemData& mission) {
  SubMissionView view;
  const int milestones = static_cast<int>(mission.points.size());
  if (milestones == 0) return view;
  const int count = mission.data.count;
  const int paid = mission.data.claimProgress;
  // `claimProgress` is the index of the last paid milestone, so the next is one further. With
  // points 5, 10 and 20, a count of 10 and index 0 paid, `shown` is 2 and `next` is 1: milestone 1
  // can be claimed with a full bar. If claiming is not allowed, milestone 2 is shown in progress,
  // half empty.
  const auto reached = std::ranges::count_if(mission.points, [&](const auto& point) { return point.p <= count; });
  const int shown = std::clamp(static_cast<int>(reached), 0, milestones - 1);
  const int next = std::clamp(paid + 1, -1, std::min(kLastPayableMilestone, milestones - 1));

  if (!mission.complete || mission.allowClaim) {
    if (paid < shown && next >= 0 && count >= mission.points[next].p && mission.allowClaim) {
      return {next, kClaimState, EmptyShare(count, mission.points[next].p)};
    }
    return {shown, kProgressState, EmptyShare(count, mission.points[shown].p)};
  }
  return {shown, kCompleteState, 0};
}

void BookMilestone(MissionUseItemData& mission) {
  ++mission.data.claimProgress;
  // With three milestones, paying the last moves the index from 1 to 2, which closes the mission.
  if (mission.data.claimProgress >= std::ssize(mission.points) - 1) {
    mission.allowClaim = false;
    mission.complete = true;
  }
}

}  // namespace qm
