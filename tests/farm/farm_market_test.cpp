/*
 * Plays the farm's market through its interface and checks both the player's books and the texts
 * on screen. Each test starts in the farm scene, opens a panel by scripted taps and waits for it,
 * then compares gems, tokens, water or gold before and after the claim. Where the server's answer
 * matters, the test sets it before the tap that asks for it. Some tests call a panel's methods
 * directly to reach moments that taps cannot time.
 */
#include "core/ui_controller.h"
#include "data/records/items/item_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "farm/farm_reward_panel_controller.h"
#include "farm/farming_manager.h"
#include "farm/market/farm_exchange.h"
#include "farm/market/farm_pool_and_log.h"
#include "farm/market/farm_shop.h"
#include "farm/ui/farming_resource_controller.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

/// The farm of a player with 75 gems and 300 tokens, whose log has three lines.
class FarmMarketTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile farmhand");
    LoadStartData();
    Play("scene Farming\n wait 2");
  }

  /// The first node below the root at the end of that path, at any depth.
  static Ref<Node> Below(const Node& root, std::string_view path) {
    // Tries the whole path from this node first, then from each child in turn, depth first. A path
    // such as water_1/buy/amount therefore matches wherever its first name lies.
    if (auto found = root.FindChild(path)) return found;
    for (const Node& child : root.Children()) {
      if (auto found = Below(child, path)) return found;
    }
    return nullptr;
  }
  // A missing node and an empty text both give an empty string.
  static std::string TextIn(const Component& owner, std::string_view path) {
    const auto found = Below(owner.GetNode(), path);
    return found ? found->Get<Text>()->GetText() : "";
  }
  // Looks the panel up anew on each call, so the panel must exist by then.
  static std::string Panel(const std::string& node) { return TextIn(*FindFirst<FarmExchangePanelController>(), node); }
  static std::string Bar(const std::string& node) { return TextIn(*FindFirst<FarmingResourceController>(), node); }

  /// Opens the purchase of water for tokens.
  FarmExchangePanelController& OpenWater() {
    Play("tap #water/plus\n wait 1\n tap #buyWater/open\n wait 1");
    return *FindFirst<FarmExchangePanelController>();
  }

  static bool CanConfirm() {
    return Below(FindFirst<FarmExchangePanelController>()->GetNode(), "confirm")->Get<Button>()->Interactable();
  }
};

TEST_F(FarmMarketTest, ThePurchaseNeedsTenAndTheTokensForThemAndStartsFromTheQuantityShown) {
  FarmExchangePanelController& panel = OpenWater();
  EXPECT_EQ(Panel("bought/amount"), "10");
  // 3.5 for ten makes 0.35 tokens for each unit of water.
  EXPECT_EQ(Panel("cost/amount"), "3.5");
  EXPECT_TRUE(CanConfirm());

  struct Case {
    std::string typed;
    float tokens;
    bool enabled;
    std::string shown;
  };
  // 9 is below the minimum, and ten cost 3.5, more than 3.4. 857 cost 299.95 and fit into 300,
  // while 858 cost 300.3. The last case relies on the one before it: a word that is no number
  // leaves 858 in place, still too expensive.
  for (const auto& [typed, tokens, enabled, shown] : std::vector<Case>{
           {"9", 300, false, "9"},
           {"10", 300, true, "10"},
           {"10", 3.4f, false, "10"},
           {"857", 300, true, "857"},
           {"858", 300, false, "858"},
           {"ten", 300, false, "858"},
       }) {
    SCOPED_TRACE(typed);
    // The tokens are set first, because entering a quantity is what updates the button.
    User().gmoxa = tokens;
    panel.OnExchangeResourceQuantity(typed);
    EXPECT_EQ(CanConfirm(), enabled);
    EXPECT_EQ(Panel("bought/amount"), shown);
  }
}

TEST_F(FarmMarketTest, OnePurchaseIsInFlightAtATimeAndGrantsWhatWasSent) {
  FarmExchangePanelController& panel = OpenWater();
  panel.OnExchangeResourceQuantity("40");
  panel.OnExchangeResource();
  // Ignored, since the first purchase has not been answered yet.
  panel.OnExchangeResource();
  Play("wait 0.05");
  // Typed while the purchase waits to be sent.
  panel.OnExchangeResourceQuantity("70");
  Play("wait 1");
  ASSERT_THAT(Sent("/api/farm/buyItemByMoxa"), SizeIs(1));
  // The amount is read when the request goes out, so 70 is bought and not the 40 shown at the
  // first call.
  EXPECT_THAT(*Sent("/api/farm/buyItemByMoxa")[0].body, HasSubstr(R"("amount":70)"));
  Play("expect \"x70\"\n tap #claim\n wait 1.5");
  EXPECT_EQ(Farm().GetWater(), 40 + 70);
  // 70 * 0.35 = 24.5, so the price matches the amount that was sent.
  EXPECT_FLOAT_EQ(User().gmoxa, 300 - 24.5f);

  // Once the first purchase is claimed, another may go out.
  panel.OnExchangeResource();
  Play("wait 1");
  EXPECT_THAT(Sent("/api/farm/buyItemByMoxa"), SizeIs(2));
}

TEST_F(FarmMarketTest, AnAnswerWithoutItsPriceBooksNothingAndSaysSo) {
  FarmExchangePanelController& panel = OpenWater();
  AnswerData("/api/farm/buyItemByMoxa", "null");
  panel.OnExchangeResource();
  Play("wait 1");
  EXPECT_TRUE(Ui().IsNotifying());
  // Neither the tokens nor the water change, and no reward is offered to claim.
  EXPECT_FLOAT_EQ(User().gmoxa, 300);
  Play("expect-not #claim");
  EXPECT_EQ(Farm().GetWater(), 40);
}

TEST_F(FarmMarketTest, TheGemExchangeBooksOnTheFarm) {
  Play(
      "tap #gem/plus\n wait 1\n tap #getGems/open\n wait 1\n tap #count\n type \"100\"\n wait 0.2\n tap #confirm\n "
      "wait 1");
  Play("expect \"x100\"\n tap #claim\n wait 1.5");
  EXPECT_EQ(User().gem, 75 + 100);
  // 100 gems at 2.5 tokens each.
  EXPECT_FLOAT_EQ(User().gmoxa, 300 - 250);
  // The bar must show the new balance too, not only the player's data.
  EXPECT_EQ(Bar("wallet/gem/amount"), "175");
}

TEST_F(FarmMarketTest, ACardCostsExactlyItsPriceAndTheGemsLeaveOnTheClaim) {
  Play("tap #shopButton\n wait 1");
  // One gem short: the question whether to buy does not even appear.
  User().gem = 14;
  Play("tap #water_1/buy\n wait 0.5\n expect-not \"Do you want to buy this?\"");
  User().gem = 15;
  Play("tap #water_1/buy\n wait 0.5\n tap #confirm\n wait 1\n expect \"x100\"");
  // The reward is on screen but not yet claimed, so the gems are still there.
  EXPECT_EQ(User().gem, 15);
  Play("tap #claim\n wait 1.5");
  EXPECT_EQ(User().gem, 0);
  EXPECT_EQ(Farm().GetWater(), 40 + 100);
}

TEST_F(FarmMarketTest, AGoldPackGivesGoldThroughTheFarmsRewardPanel) {
  const int gold = User().Gold();
  Play("tap #shopButton\n wait 1\n tap #goldTab\n wait 0.5\n tap #gold_1/buy\n wait 0.5\n tap #confirm\n wait 1");
  Play("expect \"x1,500\"\n tap #claim\n wait 1.5");
  EXPECT_EQ(User().Gold(), gold + 1500);
  EXPECT_EQ(User().gem, 75 - 20);
  EXPECT_EQ(Bar("wallet/gem/amount"), "55");
}

TEST_F(FarmMarketTest, ACardThatNoItemMatchesKeepsWhatItShows) {
  Play("tap #shopButton\n wait 1");
  auto item = std::make_shared<ItemData>();
  // Matches none of the shop's cards, so its price must not appear on any of them; water_1 keeps
  // its 15.
  item->img = "somethingElse";
  item->price = 999;
  FindFirst<ShopFarmTab>()->InitData({item});
  EXPECT_EQ(TextIn(*FindFirst<FarmShopController>(), "water_1/buy/amount"), "15");
}

TEST_F(FarmMarketTest, ThePoolShowsItsSizeInItsColourAndItsRowsNumberedFromOne) {
  AnswerData("/api/farm/pool", R"({"moxa": 12000, "actives": ["first", "second"]})");
  Play("tap #poolButton\n wait 1");
  // The colour is part of the text's markup, while the script below looks for the words without
  // it.
  EXPECT_EQ(PoolText(12000), "Pool: <color=#fcac28>12,000</color>");
  Play("expect \"Pool: 12,000\"\n expect \"1.\"\n expect \"first\"\n expect \"2.\"\n expect-not #loading");
}

TEST_F(FarmMarketTest, WithoutDataThePanelsGoOnLoadingAndAnEmptyListLoadsNothing) {
  // Null means no data, so the panel keeps its loading sign. An empty list is a complete answer:
  // the sign goes and no row is numbered.
  AnswerData("/api/farm/pool", "null");
  Play("tap #poolButton\n wait 1\n expect #loading\n tap #close\n wait 0.5");
  AnswerData("/api/farm/log", "[]");
  Play("tap #logButton\n wait 1\n expect-not #loading\n expect-not \"1.\"");
}

TEST_F(FarmMarketTest, TheLogShowsTheServersLinesWithTheirDays) {
  Play("tap #logButton\n wait 1");
  Play(
      "expect \"1.\"\n expect \"06/15/2026\"\n expect \"Your shield turned back a raid by thorny moss.\"\n expect "
      "\"3.\"");
}

}  // namespace
}  // namespace qm
