/*
 * Tests the ladder of rewards for watched videos against scripted answers. Watching sends a finish
 * request, and the ladder is then fetched again, so a test that pays a step prepares both answers
 * before it taps #watch. What is paid is checked on the reward panel and in the player's gold.
 */
#include "engine/services/services.h"
#include "rewards/ladder/daily_ads_mission_controller.h"
#include "tests/rewards/rewards_fixture.h"

namespace qm {
namespace {

using testing::SizeIs;

// Builds the server's answer for a ladder. The first reward is put in regardless, so steps must be
// at least 1; Ladder(3, 1) holds the given reward and two of gems. Doubled braces stand for single
// ones in the format string, while the rewards go in as an argument and need none.
std::string Ladder(int steps, int progress,
                   std::string_view first = R"({"type": "gold", "value": 12.7, "x2": false})") {
  std::string rewards(first);
  for (int i = 1; i < steps; ++i) rewards += R"(, {"type": "gem", "value": 3, "rarity": 2})";
  return fmt::format(R"({{"success": true, "data": {{"dailymission": {{"items": [
    {{"eventId": "ladder", "seasonId": "s", "type": "video", "data": {{"progress": {}, "reward": [{}]}}}}]}}}}}})",
                     progress, rewards);
}

class LadderTest : public RewardsFixture {
 protected:
  void SetUp() override {
    LogIn("veteran");
    OpenMenu();
    Play("adverts on");
  }
};

TEST_F(LadderTest, AStepIsShownWithItsFractionAndPaidWhole) {
  Answer("/api/events/dailymission", Ladder(5, 0));
  Play("tap #ladder\n wait-for \"0/5\"\n expect \"x12.7\"");
  EXPECT_THAT(FindAll<AdsMissionItemController>(), SizeIs(5));

  const int gold = User().Gold();
  Answer("/api/ads/finish/", R"({"success": true, "data": true})");
  Answer("/api/events/dailymission", Ladder(3, 1));
  Play("tap #watch\n wait-for #rewardPanel/claim 10\n expect \"x12\"\n expect-not #double");
  Play("tap #rewardPanel/claim\n wait-for \"1/3\"");
  // The fraction is cut off and not rounded: 12.7 on the row pays 12, where rounding would give
  // 13.
  EXPECT_EQ(User().Gold(), gold + 12);
  EXPECT_THAT(FindAll<AdsMissionItemController>(), SizeIs(3)) << "the rows of the longer ladder went back";
}

TEST_F(LadderTest, AVideoThatTheServerDidNotPayShowsNothing) {
  Answer("/api/events/dailymission", Ladder(5, 5));
  Play("tap #ladder\n wait-for \"5/5\"");
  EXPECT_FALSE(ButtonNamed("watch").Interactable()) << "every step is paid";

  Answer("/api/events/dailymission", Ladder(5, 2));
  // The ladder is closed and opened again so that it fetches the new answer.
  FindFirst<DailyAdsMissionController>()->Get<Popup>()->OnClickClose();
  Play("wait 0.4\n tap #ladder\n wait-for \"2/5\"");
  // The request succeeds, yet its data says that nothing was paid. Success alone must not bring up
  // the reward panel.
  Answer("/api/ads/finish/", R"({"success": true, "data": false})");
  Play("tap #watch\n wait 2\n expect-not #rewardPanel/claim");
}

}  // namespace
}  // namespace qm
