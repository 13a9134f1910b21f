/*
 * Buys through the shop's cards and dialogs and compares the client's balances with the server's.
 * A purchase runs from the card to the confirmation, the request and the reward panel. Most tests
 * end with ExpectInStepWithTheServer, which loads the data afresh and fails if the client booked
 * anything different. Others script the server's answer with Answer, or call a card or button
 * twice without a frame between, to show that one purchase results.
 */
#include "data/pvp_level_data_controller.h"
#include "shop/currency_exchange_gem_btn_controller.h"
#include "shop/purchase_confirm_panel_controller.h"
#include "shop/shop_cards.h"
#include "tests/shop/shop_fixture.h"

namespace qm {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using ShopTest = ShopFixture;

// Finds a card by the id of what it sells and throws when there is none, so a missing card fails
// the test instead of yielding a null.
ShopCard& Card(std::string_view id) {
  for (const auto& card : FindAll<ShopCard>()) {
    if (card->GetId() == id) return *card;
  }
  throw std::runtime_error("No card sells that");
}

TEST_F(ShopTest, EveryKindOfCardBooksOnTheClaimWhatAFreshLoadBrings) {
  // The fixture has logged in a new player; the game is restarted as the veteran, whose start data
  // and chests are loaded before the shop opens.
  Launch("restart\n profile veteran");
  LoadStartData();
  Finish(Database().GetChestDataTask());
  OpenShop(kShopItems);
  const std::tuple<const char*, const char*, const char*, double> purchases[] = {
      {"itemsTab", "bigmana", "gold", 320},  {"itemsTab", "x2event", "gem", 40},
      {"chestsTab", "chestSS", "gem", 1200}, {"goldTab", "gold_2", "gem", 100},
      {"ticketsTab", "ticket", "gem", 10},   {"ticketsTab", "rareTicket", "gmoxa", 25},
  };
  for (const auto& [tab, card, currency, price] : purchases) {
    SCOPED_TRACE(card);
    const auto before = Holdings();
    Play(fmt::format("tap #{}\n tap #{}/buy\n tap #confirm\n wait-for #claim", tab, card));
    // The answer has come, but nothing is booked until the reward is claimed.
    EXPECT_EQ(Holdings(), before);
    Play("tap #claim");
    EXPECT_EQ(Holdings().at(currency), before.at(currency) - price);
    ExpectInStepWithTheServer();
  }
  // Holdings does not include the arena's tickets, so the comparisons in the loop would miss them.
  EXPECT_EQ(PvpLevels().modeData->tickets.ticket, 1);
  EXPECT_EQ(PvpLevels().modeData->tickets.rareTicket, 1);
  EXPECT_EQ(Logged("gem_to_gold"), 2);
  EXPECT_EQ(Logged("buy_ticket"), 2);
}

TEST_F(ShopTest, WhatCannotBePaidOrIsNotInTheCatalogueAsksNothing) {
  // Medmana leaves the catalogue while its card stays, so tapping it must do nothing. 24.5 tokens
  // are half a token short of the rare ticket's 25.
  std::erase(*Database().defaultItems, Database().GetItemWithImgId("medmana"));
  User().gem = 6;
  User().gmoxa = 24.5f;
  OpenShop(kShopItems);
  Play(R"(tap #medmana/buy
          tap #revival/buy
          wait-for "enough gems" 1
          expect #gold_1
          wait 4
          tap #ticketsTab
          tap #rareTicket/buy
          wait-for "enough tokens" 1
          expect-not #confirm)");

  Menu().OnShowShop(kShopGems);
  Play("wait 0.5\n expect #rareTicket");
}

TEST_F(ShopTest, OnlyAnAnswerThatAgreesGrantsAndTheCardWorksAfterAnyOther) {
  OpenShop(kShopItems);
  const auto before = Holdings();
  // An explicit refusal, an answer with neither "success" nor "data", and one that is not JSON.
  for (const char* refusal : {R"({"success":false,"data":{}})", R"({"code":200})", "<html>"}) {
    Answer(kBuyPath, refusal);
    Play("tap #smallmana/buy\n tap #confirm\n wait 0.5\n expect-not #claim");
  }
  EXPECT_EQ(Holdings(), before);

  // Either sign of consent will do: "success" alone, or "data" without it.
  for (const char* consent : {R"({"success":true})", R"({"data":{"gold":7}})"}) {
    Answer(kBuyPath, consent);
    Play("tap #smallmana/buy\n tap #confirm\n tap #claim");
  }
  // Two potions at 100 each from 1,000; the 7 in the answer does not become the balance.
  EXPECT_EQ(User().Gold(), 800);
}

TEST_F(ShopTest, ACardBuysOneAtATimeAndASecondCardsRewardWaitsItsTurn) {
  OpenShop(kShopItems);
  // The second call comes while the first purchase is pending and is dropped, whereas another card
  // may buy meanwhile. That makes two requests and two rewards, claimed one after the other.
  Card("bighealth").OnPurchaseConfirmed();
  Card("bighealth").OnPurchaseConfirmed();
  Card("x2event").OnPurchaseConfirmed();
  Play("tap #claim\n wait 0.5\n tap #claim\n wait-gone #claim 1");
  ASSERT_THAT(Sent(kBuyPath), SizeIs(2));
  EXPECT_EQ(Sent(kBuyPath)[0].body, R"({"itemId":"bighealth","quantity":1})");
  ExpectInStepWithTheServer();
}

TEST_F(ShopTest, APurchaseThatOutlivesTheMenuStillReachesTheCache) {
  OpenShop(kShopItems);
  // Within a frame, so that the menu is gone before the next one brings the answer.
  Finish([]() -> Task<> {
    co_await Delay(1);
    // The purchase must begin before the menu is destroyed, because its card goes with the menu.
    // The 500 gold is then booked without a claim.
    Card("bighealth").OnPurchaseConfirmed();
    Menu().GetNode().Destroy();
  }());
  Play("wait 0.5");
  EXPECT_EQ(User().Gold(), 500);
  ExpectInStepWithTheServer();
}

TEST_F(ShopTest, TheDialogsShowAShortfallInGemsAndConfirmOnce) {
  OpenMenu();
  User().SetGold(100);
  User().gem = 2;
  int confirmed = 0;
  const auto ask = [&](int gold) {
    Template("shop/purchase_confirm")
        .Instantiate<PurchaseConfirmPanelController>(Menu().OverlayCanvas())
        ->InitData("?", {.gold = gold}, [&] { ++confirmed; });
  };
  const auto confirmTwice = [&] {
    ButtonNamed("confirm").Click();
    ButtonNamed("confirm").Click();
    Play("wait 0.3\n expect-not #confirm");
  };

  // The purse holds 100 gold and 2 gems. A price of 251 lacks 151 gold, one more than two gems
  // cover; 250 lacks 150 and can be confirmed.
  ask(251);
  EXPECT_FALSE(ButtonNamed("confirm").Interactable()) << "151 gold are 3 gems";
  Play("tap #cancel\n wait 0.3");
  ask(100);
  Play("wait-for #goldPrice 1\n expect-not #gemPrice");
  confirmTwice();
  ask(250);
  Play("wait-for #goldPrice 1\n expect #gemPrice");
  confirmTwice();
  Menu().ShowGemConversionPanel(100, 2, [&] { ++confirmed; });
  confirmTwice();
  // Three dialogs were confirmed, with two clicks apiece, and the cancelled one adds nothing.
  EXPECT_EQ(confirmed, 3);
}

TEST_F(ShopTest, TheTutorialsGiftCostsNothing) {
  OpenShop(kShopItems);
  FindFirst<ShopFreeItemCard>()->ShowCard();
  Play("tap \"Free\"\n tap #claim\n expect-not #freeCard");
  EXPECT_EQ(Holdings().at("revival"), 2);
  // The gift goes by another request than a purchase, yet the server must hold it too.
  EXPECT_THAT(Sent(kBuyPath), IsEmpty());
  ExpectInStepWithTheServer();
}

TEST(ExchangeRateTest, IsShownWithAtMostTwoDecimals) {
  EXPECT_EQ(FormatRate(2), "2");
  EXPECT_EQ(FormatRate(1.5f), "1.5");
  EXPECT_EQ(FormatRate(1.912f), "1.91");
  EXPECT_EQ(FormatRate(125.5f), "125.50");
  EXPECT_EQ(FormatRate(12000), "12000");
}

TEST_F(ShopTest, TheExchangeWantsAHundredGemsAndTradesOnceAtTheServersPrice) {
  constexpr char kTrade[] = "/api/users/buyGemFromGmoxa";
  // Set before the shop opens, so that the gold tab shows the 20% when it is built.
  Config().moxaSale = 20;
  OpenShop(kShopGold);
  Play("expect \"x20%\"\n tap \"Get gems\"\n tap #count\n type \"99\"\n wait 0.1");
  EXPECT_FALSE(ButtonNamed("confirm").Interactable());

  // The quote for 100 gems is faked, so the server finds a price that is not its own and refuses
  // the trade; the tokens stay at 500.
  AnswerData("/api/users/gem2gmoxa/100", R"({"gmoxa":1.5})");
  Play(R"(key backspace 2
          type "100"
          wait 0.1
          tap #confirm
          wait-for "rate has changed"
          tap "Ok")");
  EXPECT_EQ(Sent(kTrade).at(0).body, R"({"gem":100,"gmoxa":1.5})");
  EXPECT_EQ(User().gmoxa, 500);

  // Changes 100 to 101, a count whose quote is not faked, so this trade goes through.
  Play("tap #count\n key end\n key backspace\n type \"1\"\n wait 0.1");
  ButtonNamed("confirm").Click();
  ButtonNamed("confirm").Click();
  Play("tap #claim");
  // The refused trade and one of the two clicks; the gems rise from 100 by 101.
  EXPECT_THAT(Sent(kTrade), SizeIs(2));
  EXPECT_EQ(User().gem, 201);
  ExpectInStepWithTheServer();
}

}  // namespace
}  // namespace qm
