/*
 * Covers the wheel and the raids it leads to, in both directions. A spin costs a turn and gives a
 * reward, and a steal or attack reward lets the player strike one of the three neighbours listed
 * in that spin's answer. Raids on the player come as time passes, so those tests move the clock,
 * now, and load the farm again to see what was lost. Since rewards and raids are rolled, the tests
 * loop up to a limit and compare each state with the one before.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

// A steal and an attack name the same neighbour under different keys, so the two bodies cannot
// stand in for each other.
Json Steal(const Json& user, int slot) {
  return {{"stolenUserId", user["userId"]}, {"stolenUserName", user["name"]}, {"slotIndex", slot}};
}
Json Attack(const Json& user, int slot) {
  return {{"userId", user["userId"]}, {"username", user["name"]}, {"slotIndex", slot}};
}

class FarmRaidsTest : public ServerTest {
 protected:
  /// Spins until the wheel gives that reward, and gives that spin's answer.
  Json SpinUntil(const std::string& type) const {
    for (int i = 0; i < 20; ++i) {
      Json spin = Get("/api/farm/spin");
      if (spin["reward"]["type"] == type) return spin;
    }
    // Reached only when 20 spins did not give the type; the test is marked as failed and the
    // caller gets null.
    ADD_FAILURE() << "the wheel never gave " << type;
    return {};
  }
  Json Farm() const { return Get("/api/farm/load"); }
};

TEST_F(FarmRaidsTest, EverySpinTakesATurnAndPaysTheFarmOrTheWallet) {
  Become("raider");
  int turns = Farm()["spinTurn"];
  for (int spins = 0; turns > 0; ++spins) {
    // A spin can win more turns, so the loop may run longer than the starting stock; this limit
    // makes sure that it ends.
    ASSERT_LT(spins, 60);
    const Json before = Farm(), user = User();
    const Json spin = Get("/api/farm/spin");
    const std::string type = spin["reward"]["type"];
    const int amount = spin["reward"]["amount"];
    ASSERT_EQ(spin["result"]["slots"].size(), 3U);
    ASSERT_EQ(spin["meta_data"]["users"].size(), 3U);
    const Json after = Farm();
    // The turn is paid even when turns are won: with 10 left, a win of 3 gives 10 - 1 + 3 = 12.
    EXPECT_EQ(after["spinTurn"], turns - 1 + (type == "spinTurn" ? amount : 0)) << type;
    for (const char* kind : {"water", "trap", "shield"}) {
      EXPECT_EQ(after[kind], before[kind].get<int>() + (type == kind ? amount : 0)) << type;
    }
    // Gold and gems go to the user's wallet, while water, traps, shields and turns go to the farm.
    if (type == "gold" || type == "gem") EXPECT_EQ(User()[type], user[type].get<int>() + amount);
    if (type != "gold" && type != "gem") EXPECT_EQ(spin["result"]["slots"][0], type);
    turns = after["spinTurn"];
  }
  ExpectRefused("/api/farm/spin");
}

TEST_F(FarmRaidsTest, AStealIsMadeOnceOnANeighbourThatTheSpinOffered) {
  Become("raider");
  // This must come before the first spin, while no steal is open yet.
  ExpectRefused("/api/farm/steal", Steal({{"userId", "neighbour-hob"}, {"name", "Old Hob"}}, 0));
  const Json users = SpinUntil("steal")["meta_data"]["users"];
  ExpectRefused("/api/farm/attack", Attack(users[0], 0));
  ExpectRefused("/api/farm/steal", Steal({{"userId", "neighbour-corrie"}, {"name", "Corrie Bell"}}, 0));
  // Beds run from 0 to 5, so 6 is one too far. None of these refusals uses up the steal, which
  // still succeeds below.
  ExpectRefused("/api/farm/steal", Steal(users[0], 6));

  const double tokens = User()["gmoxa"];
  const Json stolen = Post("/api/farm/steal", Steal(users[0], 0));
  ASSERT_EQ(stolen["slots"].size(), 6U);
  EXPECT_EQ(stolen["slots"][0]["status"], "harvest");  // Every prepared neighbour has a ripe first bed.
  ASSERT_EQ(stolen["rewards"].size(), 2U);
  EXPECT_EQ(User()["gmoxa"], tokens + stolen["rewards"][0]["amount"].get<int>());
  // The steal is spent, so another bed of the same neighbour is refused as well.
  ExpectRefused("/api/farm/steal", Steal(users[0], 1));
}

TEST_F(FarmRaidsTest, AGuidedAttackFindsNoShieldAndSpoilsAPlantThatTheBoardShowedGrowing) {
  Become("raider");
  const Json user = SpinUntil("attack")["meta_data"]["users"][0];
  Json guided = Attack(user, 3);
  guided["isTutorial"] = true;
  const Json attack = Post("/api/farm/attack", guided);
  EXPECT_FALSE(attack["hadShield"]);
  EXPECT_FALSE(attack["rewards"].empty());
  const std::string found = attack["slots"][3]["status"];
  // The answered bed must still read as growing or ripe, not as attacked.
  EXPECT_TRUE(found == "farming" || found == "harvest") << found;
}

TEST_F(FarmRaidsTest, NeighboursRaidThePlayerNowAndThenButNeverOnTheFirstVisit) {
  Become("veteran");
  const Json first = Farm();
  // With the clock standing still, a second load must change nothing.
  EXPECT_EQ(Farm(), first);
  int raids = 0;
  for (int visit = 0; visit < 20; ++visit) {
    const Json before = Farm();
    now += 12 * 3600;
    const Json after = Farm();
    // Each shield gone counts as one raid, and a drop in water as one more. Going from 3 shields
    // to 2 with less water makes 1 + 1, the most that one visit may bring.
    const int burst = before["shield"].get<int>() - after["shield"].get<int>();
    const int robbed = after["water"] < before["water"] ? 1 : 0;
    EXPECT_GE(burst, 0);
    EXPECT_LE(burst + robbed, 2) << "visit " << visit;
    EXPECT_GE(after["water"], 0);
    raids += burst + robbed;
  }
  EXPECT_GT(raids, 0);
}

TEST_F(FarmRaidsTest, ANeighboursTheftTakesAFifthOfTheHarvestAndASpoiltPlantCanOnlyBeDugUp) {
  Become("veteran");
  Farm();
  for (const int slot : {0, 1}) {
    Post("/api/farm/planting", {{"heroId", slot == 0 ? "plant-107" : "plant-105"}, {"slotIndex", slot}});
  }
  Json raided;
  // 60 visits 6 hours apart cover 15 days, and the loop ends at the first load that shows a raided
  // bed.
  for (int visit = 0; visit < 60 && raided.is_null(); ++visit) {
    now += 6 * 3600;
    const Json farm = Farm();
    for (const Json& slot : farm["slots"]) {
      if (slot["stolen"] > 0 || slot["status"] == "attacked") raided = slot;
    }
  }
  ASSERT_FALSE(raided.is_null()) << "no neighbour came in a fortnight";
  const Json bed = {{"slotIndex", raided["index"]}};
  if (raided["status"] == "attacked") {
    ExpectRefused("/api/farm/harvest", bed);
    EXPECT_EQ(Post("/api/farm/cancel", bed)["slot"]["status"], "active");
  } else {
    const int gold = User()["gold"];
    const int tokens = Post("/api/farm/harvest", bed)["rewards"][0]["amount"];
    // Every token harvested also brings 50 gold, so 8 tokens add 400.
    EXPECT_EQ(User()["gold"], gold + tokens * 50);
    // The Bog-cotton's 15, halved by the zombie that nobody fought off.
    const int stolen = std::min(raided["stolen"].get<int>(), 2);
    // Whole-number division rounds the loss down: one theft takes 8 / 5 = 1 and leaves 7, two take
    // 16 / 5 = 3 and leave 5. Bed 1 holds another plant, so these numbers do not fit it.
    if (raided["index"] == 0) EXPECT_EQ(tokens, 8 - 8 * stolen / 5);
  }
}

}  // namespace
}  // namespace qm::localserver
