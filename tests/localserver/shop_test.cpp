/*
 * Covers purchases, the trade for gems, the tutorial's gift and the log of rewards. Refusals are
 * mixed with successes on the same player, so a refused request that still took or logged
 * something would upset the later numbers. The balances follow from what the "new" profile starts
 * with.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

constexpr char kBuy[] = "/api/users/buyitem";
constexpr char kExchange[] = "/api/users/buyGemFromGmoxa";

Json Order(const std::string& item, int quantity = 1) { return {{"itemId", item}, {"quantity", quantity}}; }

TEST_F(ServerTest, APurchaseThatCannotBePaidOrIsMalformedChangesNothing) {
  Become("new");
  ExpectRefused(kBuy, Order("chestSS"));
  ExpectRefused(kBuy, Order("nothing"));
  ExpectRefused(kBuy, Order("smallhealth", -1));

  Post(kBuy, Order("chestB"));
  Post(kBuy, Order("revival"));
  // The chest and the draught leave 13 gems, too few for another draught. The refused purchase
  // must not add to the stock: the 2 are the one bought and the one the profile had.
  EXPECT_EQ(User()["gem"], 13);
  ExpectRefused(kBuy, Order("revival"));
  EXPECT_EQ(Stock("revival"), 2);
}

TEST_F(ServerTest, GemsAreTradedOnlyAtThePriceThatHolds) {
  Become("new");
  // A gem costs 2.5, so 101 gems cost 252.5.
  EXPECT_EQ(Get("/api/users/gem2gmoxa/101")["gmoxa"], 252.5);
  // A wrong price is no refusal: the request succeeds with a `result` of false and trades nothing,
  // so Post fits here and ExpectRefused does not.
  EXPECT_EQ(Post(kExchange, {{"gem", 101}, {"gmoxa", 2.5}})["result"], false);
  // The prices are right in both refusals, 99 * 2.5 = 247.5 and 400 * 2.5 = 1000, so it is the
  // amounts that are turned down. The balances below show that the player has 247.5 + 252.5 = 500
  // to spend.
  ExpectRefused(kExchange, Json{{"gem", 99}, {"gmoxa", 247.5}});
  ExpectRefused(kExchange, Json{{"gem", 400}, {"gmoxa", 1000}});

  EXPECT_EQ(Post(kExchange, {{"gem", 101}, {"gmoxa", 252.5}})["result"], true);
  EXPECT_EQ(User()["gem"], 201);
  EXPECT_EQ(User()["gmoxa"], 247.5);
}

TEST_F(ServerTest, TheTutorialsGiftIsGivenOnce) {
  Become("new");
  ExpectRefused("/api/tutorial/buyitem/chestSS");
  Get("/api/tutorial/buyitem/revival");
  // Goes through Send because Get would fail the test on a `success` of false.
  EXPECT_EQ(Send(GameUrl("/api/tutorial/buyitem/revival")).body["success"], false);
  EXPECT_EQ(Stock("revival"), 2);
}

TEST_F(ServerTest, TheRewardLogListsWhatWasGivenTheNewestFirst) {
  Become("new");
  EXPECT_EQ(Get("/api/users/getRewardLog"), Json::array());
  // Must leave no line in the log. It would be the oldest, and log.back() below would then show it
  // in place of the battle.
  ExpectRefused(kBuy, Order("chestSS"));
  Win(1, 1);
  Post(kBuy, Order("smallhealth"));

  const Json log = Get("/api/users/getRewardLog");
  // A victory may be logged in several lines, so only the two ends of the list are checked.
  ASSERT_GE(log.size(), 2);
  EXPECT_EQ(log[0]["activity"], "Shop: Small Health Potion");
  EXPECT_EQ(log[0]["amount"], 1);
  EXPECT_EQ(log.back()["activity"], "Battle won: Gold");
  EXPECT_EQ(log.back()["amount"], 150);
  EXPECT_FALSE(log[0]["createdAt"].get<std::string>().empty());

  // The rows were written while the language was English, so the log has to be put into words when
  // it is read.
  Get("/api/users/setLanguage/es");
  const Json spanish = Get("/api/users/getRewardLog");
  EXPECT_EQ(spanish[0]["activity"], "Tienda: Poción de salud pequeña");
  EXPECT_EQ(spanish.back()["activity"], "Batalla ganada: Oro");
}

}  // namespace
}  // namespace qm::localserver
