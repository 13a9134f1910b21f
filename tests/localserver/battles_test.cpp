/*
 * Takes battles from start to settled result and watches energy, health, items and drops on the
 * way. A start answers with a pveId, which the result and any item used in the battle must name.
 * Starting again replaces the open battle, and an accepted result closes it, while a refused one
 * leaves it open. Time passes only when a test moves now, so waits and refills can be checked to
 * the second.
 */
#include "localserver/base/secrets.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

using BattlesTest = ServerTest;

// An empty battle means that the item is used from the menu, where other rules apply than during a
// battle.
Json UseRequest(const std::string& type, const std::string& plant, const std::string& battle = "") {
  return {{"itemType", type}, {"quantity", 1}, {"heroId", plant}, {"pvpId", ""}, {"pveId", battle}};
}

TEST(CipherTest, AgreesWithTheOpensslCommand) {
  const Cipher cipher{"abcdefghijklmnopqrstuvwx", "12345678"};
  const std::string plain = R"({"result":"win","n":12345})";
  // A fixed expected text catches a change that encryption and decryption make together, which a
  // round trip alone would let pass.
  const std::string enciphered = "AnRjTw0SH6sAGb6SHmNIoWwx3ZTDhYAt3C.WTeLSzOw-";
  EXPECT_EQ(cipher.Encrypt(plain), enciphered);
  EXPECT_EQ(cipher.Decrypt(enciphered), plain);
  // Input that cannot be deciphered has to give an empty result and not an exception.
  for (const char* broken : {"", "----", "abc", "not base 64!"}) EXPECT_FALSE(cipher.Decrypt(broken)) << broken;
}

TEST_F(BattlesTest, AWinIsSettledOnce) {
  Become("new");
  const Json started = Start(1, 1);
  const Json end = EndRequest(started, "win", {{"plant-104", 62.5}, {"plant-101", 100}});
  const Json spoils = Post("/api/pve/end", end);

  EXPECT_EQ(spoils["gold"], started["levelInfo"]["goldReward"]);
  EXPECT_EQ(User()["gold"], 1000 + spoils["gold"].get<int>());
  EXPECT_EQ(User()["nextLevel"], 2);
  // A start costs 2 of the 60 energy; the win gives none back.
  EXPECT_EQ(Load()["energyData"]["energy"], 58);
  const Json tank = PlantOf("plant-104");
  EXPECT_EQ(tank["stats"]["HP"], 62.5);
  EXPECT_EQ(tank["level"], 2);
  // The first level took 350 experience and the rest counts towards the second: 400 gained would
  // leave 50 of 710.
  EXPECT_EQ(tank["exp"], spoils["exp"].get<int>() - 350);
  EXPECT_EQ(tank["expTarget"], 710);
  ExpectRefused("/api/pve/end", end);

  // Winning a level that is already cleared must not move the player further on.
  Win(1, 1);
  EXPECT_EQ(User()["nextLevel"], 2);
}

TEST_F(BattlesTest, AStartKeepsTheLineupSentAndTheResultNamesOnlyItsPlants) {
  Become("new");
  Json request = StartRequest(1, 1);
  const Json before = request["strategic"]["heros"];
  ASSERT_EQ(before[0], "plant-101");
  // Moves plant-101 to the second slot and drops the plant that stood there, so both the order and
  // the choice differ from the stored lineup.
  request["strategic"]["heros"] = {"", "plant-101", "", ""};
  const Json started = Post("/api/pve/start", request);
  EXPECT_EQ(Get("/api/pve/currentStrategic")["heros"], request["strategic"]["heros"]);

  const std::string leftOut = before[1];
  // An empty name would make the refusal below prove nothing about a plant left at home.
  ASSERT_FALSE(leftOut.empty());
  ExpectRefused("/api/pve/end", EndRequest(started, "win", {{"plant-101", 100}, {leftOut, 100}}));
  EXPECT_EQ(Post("/api/pve/end", EndRequest(started, "win"))["result"], "win");
}

TEST_F(BattlesTest, ABadStartChangesNothing) {
  Become("veteran");
  // The veteran has won chapter 4 up to level 4, so level 5 is open and level 6 is not. Levels
  // that do not exist answer 404 instead.
  ExpectRefused("/api/pve/start", StartRequest(4, 6));
  ExpectRefused("/api/pve/start", StartRequest(1, 51), 404);
  ExpectRefused("/api/pve/start", StartRequest(0, 1), 404);
  for (const char* change : {
           R"({"level": "1"})",
           R"({"level": 1e30})",
           R"({"strategic": null})",
           R"({"strategic": {"heros": ["plant-101"]}})",
           R"({"strategic": {"heros": ["", "", "", ""]}})",
           R"({"strategic": {"heros": ["plant-108", "", "", ""]}})",
           R"({"strategic": {"heros": ["plant-101", "plant-101", "", ""]}})",
           R"({"strategic": {"heros": ["plant-101", "stolen", "", ""]}})",
           R"({"strategic": {"items": ["x2event", "", ""]}})",
       }) {
    Json request = StartRequest(1, 1);
    // A merge patch replaces arrays whole and takes null as a removal, so each change breaks one
    // part of a request that is otherwise good.
    request.merge_patch(Json::parse(change));
    ExpectRefused("/api/pve/start", request);
  }
}

TEST_F(BattlesTest, ABadResultChangesNothingAndLeavesTheBattleOpen) {
  Become("veteran");
  const Json replaced = Start(1, 1);
  // The second start takes the place of the first, whose result is then refused.
  const Json started = Start(1, 2);
  ExpectRefused("/api/pve/end", EndRequest(replaced, "win"));
  ExpectRefused("/api/pve/end", EndRequest(started, "draw"));
  ExpectRefused("/api/pve/end", EndRequest(started, "win", {{"plant-101", 10}, {"plant-108", 100}}));
  ExpectRefused("/api/pve/end", EndRequest(started, "win", {{"plant-101", 101}}));
  ExpectRefused("/api/pve/end", Json{{"encryptData", "AAAAAAAAAAA-"}});
  // The same battle still settles after all these refusals, so none of them closed it.
  EXPECT_EQ(Post("/api/pve/end", EndRequest(started, "win"))["result"], "win");
}

TEST_F(BattlesTest, TheFallenStayDeadForAnHour) {
  Become("new");
  const Json spoils = Post("/api/pve/end", EndRequest(Start(1, 1), "lose", {{"plant-101", 0}}));
  EXPECT_EQ(spoils["result"], "lose");
  EXPECT_EQ(User()["gold"], 1000);
  EXPECT_EQ(User()["nextLevel"], 1);
  EXPECT_EQ(PlantOf("plant-101")["revivalTime"], "2031-01-01T13:00:00.000Z");

  // One second short of the hour the plant is still dead; at 3600 it is back with full health.
  now += 3599;
  EXPECT_EQ(PlantOf("plant-101")["status"], "died");
  now += 1;
  EXPECT_EQ(PlantOf("plant-101")["status"], "used");
  EXPECT_EQ(PlantOf("plant-101")["stats"]["HP"], 100);
}

TEST_F(BattlesTest, EnergyRunsOutAndRefillsByTheHalfHour) {
  Become("new");
  const auto energy = [this] { return Load()["energyData"].dump(); };
  // The time before the first start must not count towards a refill, as the energy is still full
  // then.
  now += 1000;
  for (int i = 0; i < 30; ++i) Start(1, 1);
  now += 1799;
  // Thirty starts used all 60, and 1799 seconds later one second is missing from the first half
  // hour.
  EXPECT_EQ(energy(), R"({"energy":0,"recuperateEnergyTime":1})");
  ExpectRefused("/api/pve/start", StartRequest(1, 1));
  now += 1901;
  // 3700 seconds have passed since the starts: two full half hours give 2 energy each, and 100
  // seconds of the third leave 1700 to wait.
  EXPECT_EQ(energy(), R"({"energy":4,"recuperateEnergyTime":1700})");
  now += kWeek;
  EXPECT_EQ(energy(), R"({"energy":60,"recuperateEnergyTime":0})");
}

TEST_F(BattlesTest, ItemsInABattleAreThoseTakenAlongUpToTheirLimit) {
  Become("veteran");
  const std::string battle = Start(1, 1)["pveId"];
  ExpectRefused("/api/users/useitem", UseRequest("smallhealth", "plant-101", battle));
  ExpectRefused("/api/users/useitem", UseRequest("bighealth", "plant-105", battle));
  ExpectRefused("/api/users/useitem", UseRequest("bighealth", "plant-101", "another battle"));
  const int stock = Stock("bighealth");
  // Two uses pass and each takes one from the stock; a third in the same battle is refused.
  for (int i = 0; i < 2; ++i) Post("/api/users/useitem", UseRequest("bighealth", "plant-101", battle));
  EXPECT_EQ(Stock("bighealth"), stock - 2);
  ExpectRefused("/api/users/useitem", UseRequest("bighealth", "plant-101", battle));
}

TEST_F(BattlesTest, ItemsInTheMenuHealTheHurtAndReviveTheDead) {
  Become("veteran");
  // Healing does not work on the dead, nor reviving on the living. Swapping the two items between
  // the plants makes both requests succeed.
  ExpectRefused("/api/users/useitem", UseRequest("smallhealth", "plant-108"));
  ExpectRefused("/api/users/useitem", UseRequest("revival", "plant-105"));
  Post("/api/users/useitem", UseRequest("smallhealth", "plant-105"));
  Post("/api/users/useitem", UseRequest("revival", "plant-108"));
  EXPECT_EQ(PlantOf("plant-105")["stats"]["HP"], 65);
  EXPECT_EQ(PlantOf("plant-108")["status"], "used");

  Become("new");
  ExpectRefused("/api/users/useitem", UseRequest("x2event", ""));
}

TEST_F(BattlesTest, GiantsPayDoubleForAnHourAndBossesLeaveAnOrb) {
  Become("veteran");
  // Wins the same level each time and reads the gold row of its rewards, so the sums differ only
  // by the running event.
  const auto giantGold = [this] { return Row(Win(1, 3)["rewards"], "type", "gold").at("amount").get<int>(); };
  const int plain = giantGold();
  Post("/api/users/useitem", UseRequest("x2event", ""));
  EXPECT_EQ(giantGold(), 2 * plain);
  // Exactly an hour after its use the doubling is already over.
  now += 3600;
  EXPECT_EQ(giantGold(), plain);

  const Json orb = Win(1, 10)["orb"];
  EXPECT_EQ(Row(Get("/api/storage/orbs"), "id", orb.at("id")), orb);
}

TEST_F(BattlesTest, TheSeedFixesTheDropsWhateverElseIsAsked) {
  const auto drops = [this](int extraRequests) {
    // Each run begins from a restarted server, so both draw from the same starting state.
    Restart();
    Become("veteran");
    Json all;
    for (int win = 0; win < 6; ++win) {
      // These battles are started and abandoned. They must not use up any of the random draws that
      // decide the later drops.
      for (int i = 0; i < extraRequests; ++i) Start(1, 3);
      all.push_back(Win(1, 10)["rewards"]);
    }
    return all;
  };
  EXPECT_EQ(drops(0), drops(1));
}

}  // namespace
}  // namespace qm::localserver
