/*
 * Checks the arithmetic that picks the wheel's resting angle, then plays the wheel itself with
 * scripted prizes. The rule tests need no game. WheelTest opens the wheel for a player with 12
 * tickets, and its tests follow a spin from the request through the reward panels to the balance,
 * including an empty answer and a wheel that is already closing.
 */
#include "cards/reward_item.h"
#include "data/data_controller.h"
#include "rewards/wheel/lucky_wheel_controller.h"
#include "rewards/wheel/wheel_rules.h"
#include "tests/rewards/rewards_fixture.h"

namespace qm {
namespace {

RecordList<TypeValueData> Segments(std::initializer_list<const char*> types) {
  RecordList<TypeValueData> segments;
  for (const char* type : types) segments.push_back(std::make_shared<TypeValueData>(type, 1));
  return segments;
}

TEST(WheelRulesTest, TheWheelStopsOnTheFirstSegmentOfThePrizesType) {
  const auto segments = Segments({"gold", "gem", "energy", "chestB", "gold", "revival", "chestA", "smallmana"});
  EXPECT_EQ(SegmentStep(8), 45);
  // 360 / 7 is 51.43, cut to whole degrees; no segments give 0 rather than a division by zero.
  EXPECT_EQ(SegmentStep(7), 51);
  EXPECT_EQ(SegmentStep(0), 0);
  EXPECT_EQ(SegmentOf(segments, TypeValueData("chestB", 9)), 3);
  EXPECT_EQ(SegmentOf(segments, TypeValueData("gold", 5)), 0);
  EXPECT_EQ(SegmentOf(segments, TypeValueData("hero", 1)), -1);
  // The target is four whole turns backwards, -1440, less the segment's own angle: -1440 - 3 * 45
  // = -1575, and 68 more is -1507. An unknown prize, -1, adds no angle.
  EXPECT_EQ(SpinTarget(3, 45) + 68, -1507);
  EXPECT_EQ(SpinTarget(-1, 45), -1440);
}

class WheelTest : public RewardsFixture {
 protected:
  void SetUp() override {
    LogIn("veteran");
    OpenMenu();
    Play("tap #wheel\n wait-for \"x12\"");
  }
  // The prizes are 1 to 10 gold, all different, so the sum booked tells which of them were paid.
  static std::string TenPrizes() {
    std::string prizes;
    for (int i = 1; i <= 10; ++i) prizes += fmt::format("{}{{\"type\": \"gold\", \"value\": {}}}", i > 1 ? "," : "", i);
    return R"({"success": true, "data": [)" + prizes + "]}";
  }
};

TEST_F(WheelTest, TenPrizesAreShownFromTheLastAndASkipShowsAllThatAreLeft) {
  Answer("/api/users/gacha/10", TenPrizes());
  Play("tap #spinTen\n wait-for #rewardPanel/claim 8");
  Play("wait-for \"x10\"");
  Play("tap #rewardPanel/claim\n wait-for \"x9\" 8");
  Play("tap #rewardPanel/claim\n wait-for \"x8\" 8");
  // Read after 10 and 9 were claimed and before 8 is, so the rest must add 8 + 28 = 36.
  const int gold = User().Gold();
  Play("tap #rewardPanel/claim\n wait 1\n tap #skip\n wait-for #rewardPanel/claim\n wait 1.5");
  EXPECT_EQ(FindAll<RewardItem>().size(), 7) << "the one that was turning, and the six after it";
  Play("tap #rewardPanel/claim\n wait 0.5\n expect #spinOne\n expect-not #skip");
  EXPECT_EQ(User().Gold(), gold + 8 + 1 + 2 + 3 + 4 + 5 + 6 + 7);
}

TEST_F(WheelTest, AFailedSpinGivesTheWheelBackWithTheServersCount) {
  Answer("/api/users/gacha/1", R"({"success": true, "data": []})");
  Play("tap #spinOne\n wait 0.5");
  EXPECT_TRUE(ButtonNamed("spinOne").Interactable());
  Play("expect \"x12\"\n expect-not #rewardPanel/claim");
  EXPECT_EQ(Data().GetLuckyWheelTicket(), 12);
  FindFirst<LuckyWheelController>()->OnClickClose();
  Play("wait-gone \"Lucky wheel\"");
}

TEST_F(WheelTest, AWheelThatIsClosingTakesNoSpinWhosePrizeItCouldNotShow) {
  const Ref<LuckyWheelController> wheel = FindFirst<LuckyWheelController>();
  // The spin is called before a frame passes, while the closing wheel still exists; it must be
  // turned down before a request is sent or a ticket spent.
  wheel->OnClickClose();
  wheel->OnClickSpin(1);
  Play("wait-gone \"Lucky wheel\"");
  EXPECT_THAT(Sent("/api/users/gacha/1"), testing::IsEmpty());
  EXPECT_EQ(Data().GetLuckyWheelTicket(), 12);
}

}  // namespace
}  // namespace qm
