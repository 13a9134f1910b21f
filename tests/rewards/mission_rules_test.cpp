/*
 * Checks the rules that turn mission records into what a mission row shows: the time left, the
 * picture, the state, the step counts and the empty share of the bar. Records are built in memory
 * and handed straight to the functions, with no screen or server involved. BookMilestone changes
 * its record, so a view taken earlier is stale and the milestone test takes a new one after
 * booking.
 */
#include "rewards/missions/mission_rules.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using namespace std::chrono_literals;

TEST(MissionRulesTest, TheTimeLeftShowsDaysOnlyWhenThereAreAny) {
  EXPECT_EQ(MissionTimeLeftText(24h + 2h + 5min + 30s), "01d 02h 05m");
  EXPECT_EQ(MissionTimeLeftText(2h + 5min), "02h 05m");
  // Zero and overdue times share one fixed text with unpadded digits, so a finished season never
  // shows a negative time.
  EXPECT_EQ(MissionTimeLeftText(0s), "0d 0h 0m");
  EXPECT_EQ(MissionTimeLeftText(-3h), "0d 0h 0m");
}

TEST(MissionRulesTest, AChapterHasOnePictureUpToLevelTwentyAndAnotherBeyond) {
  // The pictures run in pairs: chapter 3 has 2 * 3 - 1 = 5, and the next one, 6, beyond level 20.
  EXPECT_EQ(ChapterIconIndex(3, 20), 5);
  EXPECT_EQ(ChapterIconIndex(3, 40), 6);
  EXPECT_EQ(ChapterIconIndex(1, 5), 1);
}

MissionClearLevelData LevelMission(int cleared, bool complete, bool allowClaim) {
  MissionClearLevelData mission{.type = "pve", .complete = complete, .allowClaim = allowClaim};
  mission.data = {.levelBegin = 1, .levelEnd = 5, .chapter = 2};
  for (int level = 1; level <= cleared; ++level) mission.data.levels.push_back(level);
  return mission;
}

TEST(MissionRulesTest, AMainMissionIsClaimableOnlyWhenAllItsStepsAreDoneAndTheServerSaysSo) {
  struct Case {
    int cleared;
    bool complete, allowClaim;
    std::string_view state;
  };
  // Neither flag is enough by itself: four of five steps stay in progress even with both flags
  // set, and five steps without `complete` do too.
  for (const Case& c :
       {Case{5, true, true, kClaimState}, Case{5, true, false, kCompleteState}, Case{4, false, false, kProgressState},
        Case{4, true, true, kProgressState}, Case{5, false, true, kProgressState}}) {
    const MainMissionView view = ViewMainMission(LevelMission(c.cleared, c.complete, c.allowClaim));
    EXPECT_EQ(view.state, c.state) << c.cleared << c.complete << c.allowClaim;
    EXPECT_EQ(view.total, 5);
    EXPECT_EQ(view.done, c.cleared);
    EXPECT_EQ(view.icon, 3);
  }
  EXPECT_FLOAT_EQ(ViewMainMission(LevelMission(4, false, false)).emptyShare, 0.2f);
}

TEST(MissionRulesTest, AMissionOfNoStepsNeverCompletes) {
  const MissionClearLevelData video{.type = "video", .complete = true, .allowClaim = true};
  const MainMissionView view = ViewMainMission(video);
  EXPECT_EQ(view.icon, 0);
  EXPECT_EQ(view.total, 0);
  EXPECT_EQ(view.state, kProgressState);
}

TEST(MissionRulesTest, MilestonesArePaidInTurnAndTheLastCompletesTheMission) {
  MissionUseItemData mission{.allowClaim = true};
  // claimProgress is the index of the last milestone paid, so -1 means none. A count of 25 reaches
  // 10 and 20 but not 30, which allows two claims.
  mission.data = {.count = 25, .claimProgress = -1};
  mission.points = {{.p = 10}, {.p = 20}, {.p = 30}};

  SubMissionView view = ViewSubMission(mission);
  EXPECT_EQ(view.milestone, 0);
  EXPECT_EQ(view.state, kClaimState);
  BookMilestone(mission);
  view = ViewSubMission(mission);
  EXPECT_EQ(view.milestone, 1);
  EXPECT_EQ(view.state, kClaimState);
  BookMilestone(mission);
  view = ViewSubMission(mission);
  EXPECT_EQ(view.milestone, 2);
  EXPECT_EQ(view.state, kProgressState);
  EXPECT_FALSE(mission.complete);

  mission.data.count = 30;
  // Booking index 2, the last of three, sets complete and also withdraws allowClaim.
  BookMilestone(mission);
  EXPECT_TRUE(mission.complete);
  EXPECT_FALSE(mission.allowClaim);
  view = ViewSubMission(mission);
  EXPECT_EQ(view.state, kCompleteState);
  EXPECT_EQ(view.emptyShare, 0);
}

TEST(MissionRulesTest, ASubMissionWithoutMilestonesShowsNone) {
  MissionUseItemData mission{.allowClaim = true};
  EXPECT_EQ(ViewSubMission(mission).milestone, -1);
  EXPECT_EQ(ViewSubMission(mission).state, kProgressState);
}

}  // namespace
}  // namespace qm
