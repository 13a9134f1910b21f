/*
 * Runs the missions screen against scripted server answers and checks its rows, the requests they
 * send and the cached records. SetUp logs in, replaces the mission list and then opens the screen,
 * so the rows come from the JSON below. Claims are made by tapping or by calling the row directly,
 * and are judged by the number of requests sent and by what changed in Data().
 */
#include "data/data_controller.h"
#include "engine/ui/canvas.h"
#include "rewards/missions/mission_rows.h"
#include "tests/rewards/rewards_fixture.h"

namespace qm {
namespace {

using testing::SizeIs;

// Both missions can be claimed: levels 1 and 2 are cleared, and a count of 3 passes the single
// milestone at 1. The season ended in 2020, so its time left is zero.
constexpr char kClaimable[] =
    R"({"success": true, "data": {"start": "2020-01-01T00:00:00Z", "end": "2020-01-08T00:00:00Z",
  "dailymission": {"items": [{"eventId": "e1", "seasonId": "s1", "name": "Ready", "ticket": 2, "type": "pve",
    "data": {"levelBegin": 1, "levelEnd": 2, "chapter": 1, "levels": [1, 2]}, "complete": true, "allowClaim": true}]},
  "mission": {"items": [{"eventId": "e2", "seasonId": "s1", "name": "Count", "img": "battle",
    "data": {"count": 3, "claimProgress": -1}, "points": [{"p": 1, "reward": 5, "unit": "gem"}],
    "allowClaim": true}]}}})";

class MissionsTest : public RewardsFixture {
 protected:
  void SetUp() override {
    LogIn("veteran");
    OpenMenu();
    Answer("/api/events/dailymission", kClaimable);
    Play("tap #missions\n wait-for \"Ready\"");
  }
};

constexpr char kOneOfFour[] =
    R"({"success": true, "data": {"start": "2020-01-01T00:00:00Z", "end": "2020-01-08T00:00:00Z",
  "dailymission": {"items": [{"eventId": "e1", "seasonId": "s1", "name": "Begun", "ticket": 2, "type": "pve",
    "data": {"levelBegin": 1, "levelEnd": 4, "chapter": 1, "levels": [1]}, "complete": false, "allowClaim": false}]},
  "mission": {"items": []}}})";

// A window narrower than 16:9 narrows the row and its bar; the bar still shows the quarter that is done.
TEST_F(MissionsTest, ARowsBarShowsItsShareInANarrowWindow) {
  // The screen that SetUp opened is closed first, so that opening it again builds the row from the
  // new answer and at the new window size.
  Play("tap #close\n wait 0.5\n window 960 720\n wait 0.5");
  Answer("/api/events/dailymission", kOneOfFour);
  Play("tap #missions\n wait-for \"Begun\"\n wait 0.5");
  const Ref<Mask> mask = FindFirst<MissionElement>()->GetNode().GetInChildren<Mask>();
  const Insets insets = mask->GetInsets();
  const float bar = mask->GetNode().Parent()->Size().x;
  EXPECT_LT(bar, 720) << "the bar narrows with the window";
  // The visible part is the mask's width less its left and right insets. One level of four must
  // leave a quarter of the bar: 100 of a bar 400 wide.
  EXPECT_NEAR((mask->GetNode().Size().x - insets.left - insets.right) / bar, 0.25, 0.01);
}

TEST_F(MissionsTest, AnEndedSeasonShowsNoTimeLeft) { Play(R"(wait-for "Season ends in: 0d 0h 0m")"); }

TEST_F(MissionsTest, TwoTapsSendOneClaim) {
  // The first claim gets no answer, so it is still pending when the second call comes.
  Play("fault /api/events/claimDailyMission hang");
  const Ref<MissionElement> row = FindFirst<MissionElement>();
  row->OnClickClaim();
  row->OnClickClaim();
  EXPECT_THAT(Sent("/api/events/claimDailyMission"), SizeIs(1));
}

TEST_F(MissionsTest, ARefusedClaimChangesNothingAndTheButtonWorksAgain) {
  Answer("/api/events/claimDailyMission", R"({"success": false, "data": 2})");
  Play("tap #claim\n wait 0.6\n expect-not #rewardPanel/claim");
  // The answer carries a reward in "data" although it refuses; the record must stay claimable, or
  // the second tap could not send the second request.
  EXPECT_TRUE(Data().missionData->dailymission.items[0]->allowClaim);
  Answer("/api/events/claimDailyMission", R"({"success": true, "data": 2})");
  Play("tap #claim\n wait-for #rewardPanel/claim");
  EXPECT_THAT(Sent("/api/events/claimDailyMission"), SizeIs(2));
}

TEST_F(MissionsTest, AClaimPaysIntoTheRecordThatWasTapped) {
  const auto tickets = Data().GetLuckyWheelTicket();
  Answer("/api/events/claimDailyMission", R"({"success": true, "data": 2})");
  Play("tap #claim\n wait-for #rewardPanel/claim\n tap #rewardPanel/claim\n wait 0.3");
  const auto& mission = *Data().missionData->dailymission.items[0];
  EXPECT_TRUE(mission.complete);
  EXPECT_FALSE(mission.allowClaim);
  EXPECT_EQ(Data().GetLuckyWheelTicket(), tickets + 2);

  Answer("/api/events/claimMission", R"({"success": true, "data": {"p": 1, "reward": 5, "unit": "gem"}})");
  Play("tap #milestones\n wait-for \"Count\"\n tap #claim\n wait-for #rewardPanel/claim");
  const auto& counted = *Data().missionData->mission.items[0];
  // Paying the first milestone moves the index from -1 to 0. It is also the last one, so the
  // mission is complete.
  EXPECT_EQ(counted.data.claimProgress, 0);
  EXPECT_TRUE(counted.complete);
}

}  // namespace
}  // namespace qm
