/*
 * Tests the daily login calendar, from the rules for its countdown, days and frames to a claim
 * made on the screen. The fixture scripts a calendar whose third day is open and then leaves for
 * the map, where #daily opens it. The screen tests look at what a claim does to the day: a good
 * answer closes it, a refusal keeps it open, and a claim on its way blocks another.
 */
#include "rewards/calendar/calendar_rules.h"
#include "rewards/calendar/daily_login_reward_panel_controller.h"
#include "tests/rewards/rewards_fixture.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::SizeIs;

TEST(CalendarRulesTest, TheMinuteThatHasBegunCountsWholeAndSixtyOfThemMakeAnHour) {
  // The seconds are dropped and one minute is added, even to a full minute: 14h 59m becomes 15h
  // 00m, while 14h 58m 59s becomes 14h 59m. The sixtieth minute carries into the hour, and the
  // hours do not wrap, so the last value reads 24h and not 00h.
  EXPECT_EQ(NextDayText(5h + 59min + 30s), "06h 00m UTC");
  EXPECT_EQ(NextDayText(5h + 10s), "05h 01m UTC");
  EXPECT_EQ(NextDayText(14h + 59min), "15h 00m UTC");
  EXPECT_EQ(NextDayText(14h + 58min + 59s), "14h 59m UTC");
  EXPECT_EQ(NextDayText(23h + 59min + 59s), "24h 00m UTC");
}

TEST(CalendarRulesTest, DaysBeforeTodayAreClaimedAndTodayIsWhileItIsNotOpen) {
  // The arguments are the day, today's day and whether today can still be claimed. That last one
  // changes the result for today alone: day 3 of 3 is claimed once it is closed, while day 4 stays
  // unclaimed.
  EXPECT_TRUE(DayState(1, 3, true).claimed);
  EXPECT_TRUE(DayState(2, 3, true).claimed);
  EXPECT_TRUE(DayState(3, 3, true).today);
  EXPECT_FALSE(DayState(3, 3, true).claimed);
  EXPECT_TRUE(DayState(3, 3, false).claimed);
  EXPECT_FALSE(DayState(4, 3, false).claimed);
  EXPECT_FALSE(DayState(4, 3, false).today);
}

TEST(CalendarRulesTest, ChestsAndTicketsHaveFramesOfTheirOwn) {
  EXPECT_EQ(LoginRewardRarity("chestB"), 1);
  EXPECT_EQ(LoginRewardRarity("chestA"), 2);
  EXPECT_EQ(LoginRewardRarity("gachaticket"), 2);
  EXPECT_EQ(LoginRewardRarity("chestS"), 3);
  EXPECT_EQ(LoginRewardRarity("chestSS"), 4);
  // Types without a frame of their own get 0.
  EXPECT_EQ(LoginRewardRarity("gold"), 0);
}

constexpr char kOpenDayThree[] = R"({"success": true, "data": {"day": 3, "allowClaim": true, "rewards": [
  {"day": 1, "type": "gold", "amount": 100}, {"day": 2, "type": "gem", "amount": 5},
  {"day": 3, "type": "smallhealth", "amount": 2, "x2": false}]}})";

class CalendarTest : public RewardsFixture {
 protected:
  void SetUp() override {
    LogIn("new");
    // Set before the menu opens, so that the prepared calendar is there whenever the client first
    // asks for it.
    Answer("/api/users/loginDay", kOpenDayThree);
    OpenMenu();
    Play("leave\n tap #leftBar/battle\n wait-for #daily");
  }
};

TEST_F(CalendarTest, APlayerOfTheFirstLevelsOpensItOnlyByATapAndClaimsOnce) {
  Play("wait 1\n expect-not \"Today's reward\"");
  Play("tap #daily\n wait-for \"Today's reward\"\n expect #checkin");
  Answer("/api/users/rewardLogin", R"({"success": true, "data": {"day": 3, "type": "smallhealth", "amount": 2}})");
  Play("tap #checkin\n wait-for #rewardPanel/claim\n expect-not #double\n tap #rewardPanel/claim\n wait 0.5");
  Play("expect-not #checkin\n expect \"UTC\"");
  // The button has gone, so the handler is called directly. The second claim must end in the
  // notice, with the count of requests still at one.
  FindFirst<DailyLoginRewardPanelController>()->OnClickClaimReward();
  Play("wait-for \"You have claimed today's reward. Come back tomorrow!\"");
  EXPECT_THAT(Sent("/api/users/rewardLogin"), SizeIs(1));
}

TEST_F(CalendarTest, ARefusedClaimLeavesTheDayOpen) {
  Play("tap #daily\n wait-for \"Today's reward\"");
  // The refusal carries a complete reward, so a client that looked at the data and not at
  // "success" would pay it out.
  Answer("/api/users/rewardLogin", R"({"success": false, "data": {"day": 3, "type": "smallhealth", "amount": 2}})");
  Play("tap #checkin\n wait 0.5\n expect-not #rewardPanel/claim\n expect #checkin");
  // The refused claim was the first request and the hanging one is the second. The tap after that
  // must not add a third.
  Play("fault /api/users/rewardLogin hang\n tap #checkin\n wait 0.5\n tap #checkin\n wait 0.5");
  EXPECT_THAT(Sent("/api/users/rewardLogin"), SizeIs(2)) << "a claim in flight takes no other";
}

}  // namespace
}  // namespace qm
