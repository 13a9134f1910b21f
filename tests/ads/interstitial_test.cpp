/*
 * Plays whole battles to check at which pauses and ways home an interstitial appears. Each test
 * enters an empty field, then pauses or ends the battle and looks for the advert on the screen;
 * the gate's counts and times come from the segment that SetUp installs.
 */
#include "ads/ads_controller.h"
#include "engine/services/services.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

/// A new player in a segment that meets interstitials from the first level on: every second pause and every second
/// won battle, at least half a minute apart.
class InterstitialTest : public BattleTest {
 protected:
  void SetUp() override {
    Play("profile new");
    Platform().remoteConfig.SetDefaults({{"ads_classify_data", R"({"adsFullConditions": [
        {"Chap": 1, "Level": 1, "PauseCount": 1, "FailCount": 1, "WinCount": 1, "TimeCheck": 30}]})"}});
  }

  static bool InBattle() { return FindFirst<GamePlayController>() != nullptr; }
};

TEST_F(InterstitialTest, ThePausePanelShowsOneAtEverySecondOpeningOnceTheTimeHasCome) {
  EnterEmptyField();
  Play("tap #pause\n wait 1\n expect-not \"Advertisement\"\n tap #resume");
  Play("tap #pause\n wait 1\n expect \"Advertisement\"\n wait-gone \"Advertisement\" 5\n tap #resume");
  // The third opening is turned down by the count, the fourth only by the 30 seconds.
  Play("tap #pause\n wait 1\n tap #resume\n tap #pause\n wait 1\n expect-not \"Advertisement\"\n tap #resume");
  EXPECT_EQ(Ads().InterstitialDisplayedCount(), 1) << "the second chance came too early and is spent";

  // Regaining the focus counts as a pause.
  Play("wait 31\n focus off\n focus on\n wait 1\n expect-not \"Advertisement\"");
  // The fourth opening has used up its chance, so the count begins again: the first return of the
  // focus is turned down and this one passes.
  Play("focus off\n focus on\n wait 1\n expect \"Advertisement\"");
}

TEST_F(InterstitialTest, TheSecondWonBattleGoesHomeByWayOfOne) {
  EnterEmptyField();
  Battle().WinGame(nullptr);
  Play("wait-for #wayHome 5\n tap #wayHome\n wait-scene Menu\n expect-not \"Advertisement\"");

  EnterEmptyField();
  Play("wait 31");
  Battle().WinGame(nullptr);
  Play("wait-for #wayHome 5\n tap #wayHome\n wait 1\n expect \"Advertisement\"");
  EXPECT_TRUE(InBattle()) << "the menu waits for the advert";
  Play("wait-gone \"Advertisement\" 5\n wait-scene Menu");
  EXPECT_EQ(Ads().InterstitialDisplayedCount(), 1);
}

TEST_F(InterstitialTest, ALostBattlesWayHomeCountsAsAPause) {
  EnterEmptyField();
  // This pause is turned down and leaves the way home as the second one. Were that counted as a
  // loss, the fail count of 1 would turn it down as the first.
  Play("tap #pause\n wait 1\n tap #resume\n wait 31");
  Battle().LoseGame();
  Play("wait-for #wayHome 5\n tap #wayHome\n wait 1\n expect \"Advertisement\"");
  EXPECT_TRUE(InBattle());
  Play("wait-gone \"Advertisement\" 5\n wait-scene Menu");
}

}  // namespace
}  // namespace qm
