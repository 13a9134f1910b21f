/*
 * Plays the offers that the menu opens as panels: energy for gems or adverts, the ad-free offer
 * and the review prompt. Their limits depend on time, so the tests jump ahead with "skip" and then
 * look at the panels again. Purchases and adverts outlast the panel that began them, which is why
 * several tests close it midway and check the balances, preferences or quota afterwards.
 */
#include "ads/ads_controller.h"
#include "core/settings.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "shop/energy_panel_controller.h"
#include "shop/remove_ads_panel_controller.h"
#include "tests/shop/shop_fixture.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

class OffersTest : public ShopFixture {
 protected:
  void OpenEnergyPanel() {
    Menu().ShowEnergyPopup();
    Play("wait 0.4");
  }
  void ShowInterstitial() {
    Ads().ShowInterstitial();
    Play("wait 8");
  }
};

TEST(DailyResetTest, CountsTheMinuteThatHasBegun) {
  // At 21:00:30 there are 2 h 59 min 30 s left, rounded up to 03h 00m; one second before midnight
  // still counts as a minute.
  EXPECT_EQ(DailyResetText(MakeDate(2030, 5, 1) + 21h + 30s), "Reset daily limit at 03h 00m.");
  EXPECT_EQ(DailyResetText(MakeDate(2030, 5, 1) + 23h + 59min + 59s), "Reset daily limit at 00h 01m.");
}

TEST_F(OffersTest, EnergyHasDailyLimitsThatHoldWhenThePanelOpensAndEndAtMidnight) {
  OpenMenu();
  Preferences& preferences = Platform().preferences;
  // The stored counts hold for the stored day of the year, so it is set to today. Nine of ten
  // purchases leave one, and three of three adverts leave none. They must be in place before the
  // panel opens.
  preferences.SetInt("day_of_year_energy", ToCalendar(Time::UtcNow()).dayOfYear);
  preferences.SetInt("energy_gem_limit", 9);
  preferences.SetInt("energy_ads_limit", 3);
  OpenEnergyPanel();
  EXPECT_FALSE(ButtonNamed("watch").Interactable());

  ButtonNamed("buyEnergy").Click();
  ButtonNamed("buyEnergy").Click();
  Play(R"(wait-for "10/10" 1)");
  EXPECT_THAT(Sent(kBuyPath), SizeIs(1));
  EXPECT_FALSE(ButtonNamed("buyEnergy").Interactable());

  // A whole day passes, so the stored day no longer matches and a newly opened panel starts from
  // zero.
  Play("skip 86400");
  FindFirst<EnergyPanelController>()->OnClickClose();
  Play("wait 0.3");
  OpenEnergyPanel();
  Play("expect \"0/10\"\n expect \"0/3\"");
  EXPECT_TRUE(ButtonNamed("buyEnergy").Interactable());
  EXPECT_TRUE(ButtonNamed("watch").Interactable());
}

TEST_F(OffersTest, EnergyIsBookedAsTheServerGrantsItEvenAfterThePanelHasClosed) {
  for (int battle = 0; battle < 8; ++battle) Play("battle 1 1");
  Finish(Database().LoadAllData());
  const int energy = Database().energyData->Energy();
  // Energy is capped at 60 and the grants below add 14, so more than 46 would hide part of them.
  ASSERT_LE(energy, 46);
  OpenMenu();
  OpenEnergyPanel();

  // Both refusals must leave the daily counts as well as the energy untouched.
  Answer(kBuyPath, R"({"success":false})");
  AnswerData("/api/ads/finish", "false");
  Play("tap #buyEnergy\n tap #watch\n wait 6\n expect \"0/10\"\n expect \"0/3\"");
  EXPECT_EQ(Database().energyData->Energy(), energy);

  Play("tap #buyEnergy\n tap #watch");
  // Closed while the purchase and the advert are still under way; both grants must be booked
  // without the panel.
  FindFirst<EnergyPanelController>()->OnClickClose();
  Play(fmt::format("wait 7\n expect \"{}/60\"", energy + 14));
  EXPECT_EQ(User().gem, 80);
  EXPECT_EQ(Platform().preferences.GetInt("energy_ads_limit"), 1);
  ExpectInStepWithTheServer();
}

TEST_F(OffersTest, TheAdFreeOfferFollowsEverySecondInterstitialAtMostOnceIn36Hours) {
  OpenMenu();
  EXPECT_FALSE(Menu().CanShowRemoveAds());
  ShowInterstitial();
  EXPECT_FALSE(Menu().CanShowRemoveAds());
  ShowInterstitial();
  // An account with its adverts removed gets no offer, even when the second interstitial has made
  // it due.
  User().removeAds = 1;
  EXPECT_FALSE(Menu().CanShowRemoveAds());
  User().removeAds = 0;
  ASSERT_TRUE(Menu().CanShowRemoveAds());

  Play("tap #watch\n wait-gone #watch 8");
  EXPECT_FALSE(Ads().CanShowAds(AdsTypeEnum::no_interstitial)) << "which closes the gate";
  // The gate lasts 36 hours, or 129,600 seconds: 126,000 is 35 hours, and 7,200 more makes 37.
  Play("skip 126000\n wait 0.1");
  EXPECT_FALSE(Menu().CanShowRemoveAds());
  Play("skip 7200\n wait 0.1");
  EXPECT_TRUE(Menu().CanShowRemoveAds());
}

TEST_F(OffersTest, AnAdFreeVideoIsBookedTwiceEvenWhenItsOfferHasClosed) {
  OpenMenu();
  const int quota = Config().GetAdsSettingByName("no_interstitial")->adsQuota;
  Menu().ShowRemoveAdsPanel();
  Play("wait 0.4\n tap #watch");
  FindFirst<RemoveAdsPanelController>()->OnClickClose();
  Play("wait 7\n expect-not #watch");
  // One video takes two from the quota, although its panel was gone before it ended.
  EXPECT_EQ(Config().GetAdsSettingByName("no_interstitial")->adsQuota, quota - 2);
}

TEST_F(OffersTest, TheReviewPromptLightsStarsAndOpensItsPages) {
  OpenMenu();
  Menu().ShowRatePanel();
  // Tapping the third star lights it and leaves the fourth unlit; the two pages must open in the
  // order tapped.
  Play("tap #star3\n tap #toStore\n tap #feedback");
  EXPECT_EQ(ButtonNamed("star3").Get<Image>()->GetColor(), kWhite);
  EXPECT_NE(ButtonNamed("star4").Get<Image>()->GetColor(), kWhite);
  EXPECT_THAT(OpenedUrls(), ElementsAre(GameSettings().storeUrl, GameSettings().feedbackUrl));
}

}  // namespace
}  // namespace qm
