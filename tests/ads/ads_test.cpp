/*
 * Checks when adverts may appear and what a watched video brings. The first test feeds the
 * interstitial gate made-up times; the others drive the ads controller in a launched game, where
 * scripted commands set the clock, the network and the server's answers. Answers and closings of
 * rewarded videos collect in the fixture, so a test can tell a paid viewing from one that merely
 * ended.
 */
#include "ads/ads_controller.h"
#include "ads/video_ads_btn_controller.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "engine/services/services.h"
#include "network/api_controller.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using namespace testing;
using enum AdsTypeEnum;
using enum AdsFullPosition;

constexpr char kFinish[] = "/api/ads/finish";

TEST(InterstitialGateTest, ProgressCountersAndTimeAreAskedInTurn) {
  const AdsFullCondition condition{.chap = 2, .level = 10, .pauseCount = 1, .winCount = 2, .timeCheck = 60};
  InterstitialGate gate;
  const auto answers = [&](AdsFullPosition position, int times, double now) {
    std::string said;
    while (times-- > 0) said += gate.Ask(condition, {3, 1}, position, now) ? 'Y' : '-';
    return said;
  };
  EXPECT_FALSE(gate.Ask(condition, {2, 9}, losepopup, 0));
  EXPECT_TRUE(gate.Ask(condition, {1, 10}, losepopup, 0)) << "the level counts whatever the chapter";
  // A win count of 2 turns two wins down and lets the third pass, after which the tally starts
  // again.
  EXPECT_EQ(answers(winpopup, 5, 0), "--Y--");
  EXPECT_EQ(answers(pausepopup, 1, 0), "-");

  // The pause tally outlives the reset and reaches its second ask, while the two wins left over
  // from above are forgotten, or the first win at 161 would pass at once.
  gate.ResetBattleCounters();
  EXPECT_EQ(answers(pausepopup, 1, 0), "Y");
  gate.StampTime(100);
  // At 160 exactly 60 seconds have passed, which is not yet enough; the check needs more than the
  // limit.
  EXPECT_EQ(answers(winpopup, 3, 160), "---");
  EXPECT_EQ(answers(winpopup, 3, 161), "--Y") << "a chance that came too early is spent";
  EXPECT_FALSE(gate.Ask({.pauseCount = -1}, {1, 1}, pausepopup, 999));
}

class AdsTest : public ServicesTest {
 protected:
  AdsTest() { Launch("profile veteran"); }

  void ShowVideo(AdsTypeEnum type) {
    Ads().ShowVideoReward(
        type, "{}", [this](const std::string& answer) { answers.push_back(answer); }, [this] { ++closed; });
  }
  // The wait outlasts a rewarded video, which runs for about 5 seconds, and leaves a moment for
  // the answers.
  void Watch(AdsTypeEnum type) {
    ShowVideo(type);
    Play("wait 5.2");
  }
  void LoadWithSegments(std::string table) {
    Platform().remoteConfig.SetDefaults({{"ads_classify_data", std::move(table)}});
    LoadStartData();
  }

  std::vector<std::string> answers;
  int closed = 0;
};

TEST_F(AdsTest, NothingIsOfferedBeforeThePlayersDataOrWithoutANetwork) {
  Play("fault /api/startgame/loadAll 500");
  // An empty condition lets a pause through, as the second pair of checks shows, so the refusals
  // come from the missing data and the missing network alone.
  LoadWithSegments(R"({"adsFullConditions": [{}]})");
  EXPECT_FALSE(Ads().CanShowAds(revival_now) || Ads().CanShowIntersAds(pausepopup));
  LoadStartData();
  EXPECT_TRUE(Ads().CanShowAds(revival_now) && Ads().CanShowIntersAds(pausepopup));
  Play("network off");
  EXPECT_FALSE(Ads().CanShowAds(revival_now) || Ads().CanShowIntersAds(pausepopup));
}

TEST_F(AdsTest, AWatchedVideoIsPaidAndBookedUntilTheQuotaIsUsedUp) {
  LoadStartData();
  for (int view = 0; view < 3; ++view) {
    EXPECT_TRUE(Ads().CanShowAds(energy));
    Watch(energy);
    EXPECT_FALSE(Ads().CanShowAds(energy));
    // Skipping ahead ends the wait between two viewings, so the refusal after the third one comes
    // from the quota.
    Play("skip 32\n wait 0.1");
  }
  EXPECT_FALSE(Ads().CanShowAds(energy));
  EXPECT_THAT(answers, AllOf(SizeIs(3), Each(HasSubstr(R"("data":true)"))));
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(Logged("ads_viewed"), 3);
  EXPECT_FALSE(Ui().IsLoading());
}

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndUnderAnIdIsBookedEvenIfTheServerThenFails) {
  LoadStartData();
  // Without data in the answer the first viewing has no id, and the second is closed early;
  // neither starts the cooldown.
  Play("fault /api/ads/start no-data");
  Watch(energy);
  ShowVideo(energy);
  Play("tap #closeAdvert\n wait 6");
  EXPECT_THAT(Sent(kFinish), IsEmpty());
  EXPECT_TRUE(Ads().CanShowAds(energy));

  Play("fault /api/ads/finish 500");
  Watch(energy);
  EXPECT_FALSE(Ads().CanShowAds(energy));
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(closed, 3);
}

TEST_F(AdsTest, ARewardEarnedBeforeTheViewingOpensWaitsForItsId) {
  LoadStartData();
  // This viewing leaves its own id and one finish request behind. Were the next reward booked
  // under the old id, a second request would go out before the new id arrives.
  Watch(revival_now);

  const std::string viewing = ToolHelper::Encrypt(R"({"id": "a/b"})", APIController::Get3DesKey());
  AnswerData("/api/ads/start", fmt::format(R"("{}")", viewing));
  ShowVideo(energy);
  // The whole video passes before the answer is delivered.
  Platform().adverts.Update(0);
  Platform().adverts.Update(10);
  EXPECT_THAT(Sent(kFinish), SizeIs(1));
  Play("wait 0.1");
  EXPECT_THAT(Sent(kFinish), ElementsAre(_, Field(&HttpRequest::url, HasSubstr("/finish/a%2Fb/energy?"))));
}

TEST_F(AdsTest, TheGateFollowsThePlayersSegmentAndTheAdFreeVideo) {
  LoadWithSegments("{unreadable");
  EXPECT_FALSE(Ads().CanShowIntersAds(winpopup)) << "the built-in table lets some wins pass";

  AnswerData("/api/startgame/loadAll", R"({"userInfo": {"userType": 9}})");
  // User type 9 lies beyond both segments, and the last one applies: its count of 0 lets the first
  // win pass, where 50 would refuse it.
  LoadWithSegments(R"({"adsFullConditions": [{"WinCount": 50}, {"WinCount": 0}]})");
  EXPECT_TRUE(Ads().CanShowIntersAds(winpopup));
  User().removeAds = 1;
  EXPECT_FALSE(Ads().CanShowIntersAds(winpopup));
  User().removeAds = 0;
  Watch(no_interstitial);
  EXPECT_FALSE(Ads().CanShowIntersAds(winpopup));
  Play("wait 1");
  EXPECT_EQ(Ads().GetAdsCooldown(no_interstitial), 29);
}

TEST_F(AdsTest, WhoeverWaitsForAnAdvertGoesOnExactlyOnce) {
  int wentOn = 0;
  const Action goOn = [&] { ++wentOn; };
  Ads().ShowInterstitial(goOn);
  Play("wait 1\n expect \"Advertisement\"");
  EXPECT_EQ(wentOn, 0);
  Play("wait 2.2\n expect-not \"Advertisement\"");
  EXPECT_EQ(wentOn, 1);

  Platform().adverts.Show(AdvertKind::Rewarded);  // In the way, so that the interstitial fails to show.
  Ads().ShowInterstitial(goOn);
  Play("tap #closeAdvert\n wait 4");
  EXPECT_EQ(wentOn, 2);

  Play("adverts off");
  // With adverts off the action runs within the call itself; no time passes before the check.
  Ads().ShowInterstitial(goOn);
  EXPECT_EQ(wentOn, 3);
  ShowVideo(energy);
  Play("wait 0.1");
  EXPECT_EQ(closed, 1);
}

TEST_F(AdsTest, AVideoHoldsItsCountdownWhileTheGameIsAway) {
  ShowVideo(energy);
  Play("wait 2\n focus off\n wait 10\n expect \"Advertisement\"");
  EXPECT_EQ(closed, 0);
  // 2 and 2.5 seconds of viewing leave the video open, and the next second takes it past its end.
  // The 10 seconds away do not count.
  Play("focus on\n wait 2.5\n expect \"Advertisement\"\n wait 1");
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(answers, SizeIs(1)) << "watched to its end, in two parts";
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainLater) {
  Ads().ShowInterstitial();
  // The interstitial closes while adverts are off, so the load that follows it fails. Their return
  // alone does not bring one; the later attempt does.
  Play("adverts off\n wait 4\n adverts on\n wait 1");
  EXPECT_FALSE(Platform().adverts.IsReady(AdvertKind::Interstitial));
  Play("wait 10");
  EXPECT_TRUE(Platform().adverts.IsReady(AdvertKind::Interstitial));
}

TEST_F(AdsTest, AButtonGreysOrHidesWithoutAVideo) {
  LoadStartData();
  Play("scene Alerts\n wait 0.1\n expect #energyVideo\n expect-not #goldVideo");  // No double gold in chapter 4.
  const auto button = FindFirst<VideoAdsBtnController>();
  EXPECT_TRUE(button->HasAds());
  EXPECT_EQ(Logged("ads_show"), 1);

  Play("adverts off");
  button->AutoCheckVideoAds();
  button->UpdateInteractabelStatus(true);
  EXPECT_FALSE(button->Get<Button>()->Interactable());
}

}  // namespace
}  // namespace qm
