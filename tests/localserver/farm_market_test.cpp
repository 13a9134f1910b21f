/*
 * Checks how farm resources are bought, with tokens at a price per unit or with gems in packs, and
 * what the farm's pool and log report. Purchases are followed by a fresh load of the farm or the
 * user, so the expected sums start from the amounts the prepared profiles hold.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

Json Purchase(const std::string& type, int amount) { return {{"type", type}, {"amount", amount}}; }

class FarmMarketTest : public ServerTest {
 protected:
  Json Farm() const { return Get("/api/farm/load"); }
  Json PriceOf(const std::string& type) const { return DataOf(Send(GameUrl("/api/farm/getMoxaPrice/" + type), "")); }
};

TEST_F(FarmMarketTest, ResourcesAreSoldForTokensAtTheNamedPrice) {
  Become("veteran");
  EXPECT_DOUBLE_EQ(PriceOf("water")["gmoxa"].get<double>(), 0.35);
  EXPECT_DOUBLE_EQ(PriceOf("spinTurn")["gmoxa"].get<double>(), 2.5);
  EXPECT_EQ(Send(GameUrl("/api/farm/getMoxaPrice/gold"), "").status, 400);

  EXPECT_DOUBLE_EQ(Post("/api/farm/buyItemByMoxa", Purchase("water", 40))["gmoxa"].get<double>(), 14);
  EXPECT_DOUBLE_EQ(Post("/api/farm/buyItemByMoxa", Purchase("spinTurn", 10))["gmoxa"].get<double>(), 25);
  EXPECT_EQ(Farm()["water"], 120 + 40);
  EXPECT_EQ(Farm()["spinTurn"], 10 + 10);
  // 40 water at 0.35 is 14 tokens and 10 spin turns at 2.5 are 25, so 4961 of the 5000 are left.
  EXPECT_DOUBLE_EQ(User()["gmoxa"].get<double>(), 5000 - 14 - 25);
}

TEST_F(FarmMarketTest, APurchaseOutsideItsBoundsOrBeyondTheTokensIsRefused) {
  Become("farmhand");
  // The amounts 9 and 10'000 break the bounds, and a shield is not sold this way. 900 water would
  // cost 315 tokens, more than this player has, and the last body names no amount.
  for (const Json& refused : {Purchase("water", 9), Purchase("water", 10'000), Purchase("shield", 10),
                              Purchase("water", 900), Json{{"type", "water"}}}) {
    SCOPED_TRACE(refused.dump());
    ExpectRefused("/api/farm/buyItemByMoxa", refused);
  }
  // One read after the loop is enough, since a purchase that slipped through would have raised the
  // 40.
  EXPECT_EQ(Farm()["water"], 40);
}

TEST_F(FarmMarketTest, TheFarmShopSellsWaterAndSpinTurnsForGems) {
  Become("farmhand");
  Post("/api/users/buyitem", {{"itemId", "water_1"}, {"quantity", 1}});
  EXPECT_EQ(Farm()["water"], 40 + 100);
  EXPECT_EQ(User()["gem"], 75 - 15);
  ExpectRefused("/api/users/buyitem", Json{{"itemId", "spinTurn_2"}, {"quantity", 1}});
  Post("/api/users/buyitem", {{"itemId", "spinTurn_1"}, {"quantity", 1}});
  EXPECT_EQ(Farm()["spinTurn"], 10 + 5);
}

TEST_F(FarmMarketTest, FarmResourcesWaitForTheFirstVisit) {
  Become("farmer");
  // The farm must not be loaded before this line, because the refusal depends on its never having
  // been visited.
  ExpectRefused("/api/users/buyitem", Json{{"itemId", "water_1"}, {"quantity", 1}});
}

TEST_F(FarmMarketTest, ThePoolSpeaksThePlayersLanguage) {
  Become("farmhand");
  const Json pool = Get("/api/farm/pool");
  EXPECT_EQ(pool["moxa"], 128500);
  ASSERT_EQ(pool["actives"].size(), 3U);
  EXPECT_THAT(pool["actives"][1].get<std::string>(), testing::HasSubstr("Raids"));
  Get("/api/users/setLanguage/es");
  // The same entry, index 1, is read in both languages, so only the wording may differ.
  EXPECT_THAT(Get("/api/farm/pool")["actives"][1].get<std::string>(), testing::HasSubstr("asaltos"));
}

TEST_F(FarmMarketTest, TheLogListsTheNewestFirst) {
  Become("farmhand");
  const Json log = Get("/api/farm/log");
  ASSERT_EQ(log.size(), 3U);
  EXPECT_EQ(log[0]["description"], "Your shield turned back a raid by thorny moss.");
  EXPECT_EQ(log[0]["createdAt"], TimeText(1'781'508'600));
  EXPECT_EQ(log[2]["createdAt"], TimeText(1'781'293'200));
  Become("veteran");
  // A farm without events answers with an empty list, not with null.
  EXPECT_EQ(Get("/api/farm/log"), Json::array());
}

}  // namespace
}  // namespace qm::localserver
