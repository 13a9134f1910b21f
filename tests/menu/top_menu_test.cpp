/*
 * Checks the balances, badges and analytics of the menu in a running game. Most tests log in, set
 * cached data, open the menu, call one operation and then play a short script that waits for the
 * animation and reads the texts on screen. The cache and the event log are compared as well,
 * because spending gold changes the balance while other operations change only what is shown.
 * Retention is tested without a menu, by moving the date that is passed in.
 */
#include "menu/shell/top_menu.h"

#include "alerts/announcement_system_manager.h"
#include "data/pvp_level_data_controller.h"
#include "engine/services/services.h"
#include "engine/text/format.h"
#include "menu/home/home_analytics.h"
#include "tests/menu/shell_test.h"

namespace qm {
namespace {

using TopBar = ShellTest;
using Home = ShellTest;

TEST_F(TopBar, AShortfallOfGoldIsPaidInGems) {
  LogIn();
  OpenMenu();
  struct Case {
    int gold, cost, goldLeft, gemsLeft;
  };
  // A gem covers 75 gold, rounded up. With 250 gold against a cost of 1,000 the shortfall is 750,
  // so 10 gems go; a shortfall of 80 takes 2.
  for (const Case c : {Case{2500, 1000, 1500, 4000}, Case{250, 1000, 0, 3990}, Case{0, 80, 0, 3998}}) {
    User().SetGold(c.gold);
    User().gem = 4000;
    Menu().GetTopMenu().SetupTopMenu();
    Menu().SpentGolds(c.cost, "level_up");
    EXPECT_EQ(User().Gold(), c.goldLeft);
    EXPECT_EQ(User().gem, c.gemsLeft);
    Play(fmt::format("wait 0.8\n expect \"{}\"\n expect \"{}\"", FormatN0(c.goldLeft), FormatN0(c.gemsLeft)));
  }
  EXPECT_EQ(Logged("level_up"), 5);

  // The last case left no gold, so the 75 cost one gem. A tester pays like anyone else, but the
  // log stays at 5.
  User().isTester = true;
  Menu().SpentGolds(75, "level_up");
  EXPECT_EQ(User().gem, 3997);
  EXPECT_EQ(Logged("level_up"), 5);
}

TEST_F(TopBar, ABarOnItsWayOutTakesNoTaps) {
  LogIn();
  OpenMenu();
  Play("expect #gem/plus");
  Menu().GetTopMenu().TurnOff();
  Play("tap 1016,45\n wait 1\n expect-not \"Get gems\"");
  Menu().GetTopMenu().TurnOn();
  Play("wait 0.5\n tap #gem/plus\n wait-for \"Get gems\"");
}

TEST_F(TopBar, TheOtherOperationsOnlyAnimate) {
  LogIn();
  Database().energyData->SetEnergy(55);
  Database().energyData->recuperateEnergyTime = 600;
  OpenMenu();
  Menu().IncreaseGold(7);
  Menu().SpentGems(11);
  Menu().DecreaseGMoxa(0.25f);
  Menu().IncreaseEnergy(10);
  Play(R"(wait 0.15
          expect "2,500,000"
          wait 0.6
          expect "2,500,007"
          expect "11,989"
          expect "4,999.75"
          expect "60/60")");
  // The cache keeps its values although the bar has moved, and the bar stopped at 60 where 55 + 10
  // would be 65.
  EXPECT_EQ(User().Gold(), 2'500'000);
  EXPECT_EQ(User().gem, 12'000);
  EXPECT_EQ(Database().energyData->Energy(), 55);
}

TEST_F(TopBar, EnergyRefillsByTwoUntilItIsFull) {
  LogIn();
  Database().energyData->SetEnergy(56);
  Database().energyData->recuperateEnergyTime = 3;
  OpenMenu();
  Play("expect \"56/60\"\n expect \"00:02\"\n wait 3\n expect \"58/60\"\n expect \"29:59\"");

  Database().energyData->recuperateEnergyTime = 1;
  Play("wait 2.5\n expect \"60/60\"\n expect-not #refillTime");
  EXPECT_EQ(Database().energyData->Energy(), 60);
}

TEST_F(TopBar, AReminderIsSetForWhenTheEnergyIsFull) {
  LogIn();
  Database().energyData->SetEnergy(40);
  Database().energyData->recuperateEnergyTime = 1800;
  const auto opened = Time::UtcNow();
  OpenMenu();
  const auto& scheduled = Platform().notifications.Scheduled();
  ASSERT_THAT(scheduled, testing::SizeIs(1));
  EXPECT_NEAR(TotalSeconds(scheduled.begin()->second.deliveryTime - opened), 19'800, 2);
}

TEST_F(TopBar, TicketsTakeThePlaceOfTheBalances) {
  LogIn();
  OpenMenu();
  PvpLevels().modeData->tickets.rareTicket = 7;
  Menu().EnablePvpTicketBar();
  Play("wait 0.3\n expect \"x7\"\n expect-not #gold");
  Menu().EnableProfile();
  Play("wait 0.3\n expect-not \"x7\"\n expect #gold");
}

TEST_F(Home, ATabKeepsItsBadgeForTheNextMenu) {
  LogIn();
  OpenMenu();
  Play("expect-not #leftBar/plants/dot");
  Badges().AnnouncePlant(2);
  OpenMenu();
  Play("expect #leftBar/plants/dot\n expect-not #leftBar/storage/dot");
  EXPECT_EQ(Logged("user_email"), 1) << "once a run, not once a menu";
  EXPECT_EQ(Logged("\"Chapter\""), 1);
}

TEST_F(Home, RetentionIsSentWheneverTheDaysHaveGrown) {
  Launch();
  const DateTime start = Time::UtcNow();
  struct Visit {
    // Each send raises the stored number by one, so it stays one ahead of the sends.
    int hours, sent, days, nextDaysPlayed;
  };
  // Days are cut towards zero and compared by size: -50 hours gives -2, no more than the stored 2,
  // while -80 gives -3 and is sent.
  for (const Visit visit : {Visit{0, 1, 0, 2}, Visit{23, 1, 0, 2}, Visit{49, 2, 2, 3}, Visit{60, 2, 2, 3},
                            Visit{-50, 2, 2, 3}, Visit{-80, 3, -3, 4}}) {
    SCOPED_TRACE(visit.hours);
    SetRetentionProperty(start + std::chrono::hours(visit.hours));
    EXPECT_EQ(Logged("retent_type"), visit.sent);
    EXPECT_EQ(Platform().preferences.GetInt("retent_date"), visit.days);
    EXPECT_EQ(Platform().preferences.GetInt("days_played"), visit.nextDaysPlayed);
  }
}

}  // namespace
}  // namespace qm
