/*
 * Follows an arena match from the search to its settled result, through the routes alone. Lineup
 * builds the body for the search, whose answer carries the pvpId that ties everything later to
 * that match. Result wraps an outcome with this id in cipher, and item use names the id in the
 * clear. A match accepts items and one result while it is open, and refuses both once it is
 * settled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localserver/base/secrets.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

class ArenaMatchRoutes : public ServerTest {
 protected:
  ArenaMatchRoutes() { Become("veteran"); }

  // The defaults make a full team with one empty item slot. The tests on results and items rely on
  // these names: plant-109 is in the match, while plant-101 and bighealth are not.
  Json Lineup(std::vector<std::string> plants = {"plant-109", "plant-102", "plant-111", "plant-106"},
              std::vector<std::string> items = {"medhealth", "bigmana", ""}) const {
    return {{"userId", ""}, {"type", "pvp_free"}, {"heros", plants}, {"items", items}, {"id", ""}};
  }

  Json Result(const Json& match, const std::string& result, Json heros = Json::array()) const {
    const Json plain{{"pvpId", match.at("pvpId")}, {"seasonId", ""},
                     {"result", result},           {"competitorElo", 0},
                     {"heros", std::move(heros)},  {"herosEnemy2", Json::array()},
                     {"killedEnemy1", 0},          {"killedEnemy2", 0}};
    // Only the inner object is enciphered, with the server's own key and vector; the mode travels
    // beside it as plain text. The outcome therefore has to be dumped to text first.
    const Cipher cipher{server->Settings().cipherKey, server->Settings().cipherIv};
    return {{"encryptData", cipher.Encrypt(plain.dump())}, {"type", "pvp_free"}};
  }

  Json Tickets() const { return Get("/api/pvp/getPVPMode")["tickets"]; }
};

TEST_F(ArenaMatchRoutes, AMatchTakesAFreeTicketFirstKeepsTheLineupAndBringsALevelToPlay) {
  const Json before = Tickets();
  const Json match = Post("/api/pvp/findmatch", Lineup({"plant-101", "plant-104", "", ""}));
  EXPECT_EQ(Tickets()["free_ticket"], before["free_ticket"].get<int>() - 1);
  // The paid count must not move while free tickets remain.
  EXPECT_EQ(Tickets()["ticket"], before["ticket"]);
  EXPECT_EQ(Get("/api/pvp/beginPVPInfo?type=pvp_free")["strategic"]["heros"][0], "plant-101");

  // These references point into match, which therefore has to outlive them.
  const Json& competitor = match["competitor"];
  EXPECT_FALSE(competitor["name"].get<std::string>().empty());
  EXPECT_EQ(competitor["heros"].size(), 4U);
  EXPECT_GT(competitor["heros"][0]["stats"].size(), 0U);
  EXPECT_GT(competitor["elo"], 0);

  const Json& level = match["matchInfo"];
  EXPECT_EQ(level["pvpId"], match["pvpId"]);
  EXPECT_GE(level["wave"].size(), 3U);
  EXPECT_GT(level["wavetime"][0], 0);
  EXPECT_GT(level["time"], 0);
  const Json monsters = Get("/api/startgame/monsters");
  for (const Json& kind : level["monster"]) EXPECT_TRUE(Row(monsters, "monsterId", kind["monsterId"]).is_object());
  ASSERT_EQ(level["braindata"].size(), 3U);
  // Each brain level has to ask for strictly more than the one before it, so equal neighbours fail
  // too.
  for (std::size_t i = 1; i < 3; ++i)
    EXPECT_GT(level["braindata"][i]["quantity"], level["braindata"][i - 1]["quantity"]);
  EXPECT_TRUE(level["braindata"][0]["monsterId"].is_string());
}

TEST_F(ArenaMatchRoutes, WithoutATicketOrALivingPlantNoMatchIsFound) {
  // The veteran holds five free and three paid tickets, so eight searches use up both kinds and
  // the ninth finds none.
  for (int i = 0; i < 8; ++i) Post("/api/pvp/findmatch", Lineup());
  ExpectRefused("/api/pvp/findmatch", Lineup());
  ExpectRefused("/api/pvp/findmatch", Lineup({"", "", "", ""}));
}

TEST_F(ArenaMatchRoutes, AResultIsSettledOnceAndMovesBothRatings) {
  const Json match = Post("/api/pvp/findmatch", Lineup());
  const int opponent = match["competitor"]["elo"];
  // Taken after the match is found and before the result reports 12.5, so that the later
  // comparison shows whether the stored plant was touched.
  const Json health = PlantOf("plant-109")["stats"]["HP"];
  const Json answer = Post("/api/pvp/submitResult", Result(match, "win", {{{"id", "plant-109"}, {"HP", 12.5}}}));
  EXPECT_EQ(answer["result"], "win");
  // The veteran enters with 1480, so a win has to end above it, and the opponent has to lose
  // rating.
  EXPECT_GT(answer["elo"], 1480);
  EXPECT_LT(answer["competitorElo"], opponent);
  EXPECT_EQ(Get("/api/pvp/beginPVPInfo?type=pvp_free")["current"]["elo"], answer["elo"]);
  // The match's wounds do not stay.
  EXPECT_EQ(PlantOf("plant-109")["stats"]["HP"], health);
  ExpectRefused("/api/pvp/submitResult", Result(match, "win"));

  const Json next = Post("/api/pvp/findmatch", Lineup());
  // plant-101 did not play. The refusal must leave the match open, because the forfeit below
  // settles the same one.
  ExpectRefused("/api/pvp/submitResult", Result(next, "win", {{{"id", "plant-101"}, {"HP", 50}}}));
  // A forfeit has no plants.
  EXPECT_EQ(Post("/api/pvp/submitResult", Result(next, "lose"))["result"], "lose");
  EXPECT_LT(Get("/api/pvp/beginPVPInfo?type=pvp_free")["current"]["elo"], answer["elo"]);
}

TEST_F(ArenaMatchRoutes, ItemsUsedInAMatchCountAgainstItsLineupAndLeaveTheStoredPlantAlone) {
  const Json match = Post("/api/pvp/findmatch", Lineup());
  const Json plant = PlantOf("plant-109");
  const int stock = Stock("bigmana");
  // One request serves as the pattern for the rest. Each copy below changes a single field, so the
  // changed field explains a different answer.
  const Json use{
      {"itemType", "bigmana"}, {"quantity", 1}, {"heroId", "plant-109"}, {"pvpId", match["pvpId"]}, {"pveId", ""}};
  Post("/api/users/useitem", use);
  // The stock pays for the item although the plant's stored values stay as they are.
  EXPECT_EQ(Stock("bigmana"), stock - 1);
  EXPECT_EQ(PlantOf("plant-109")["stats"], plant["stats"]);

  Json heal = use;
  heal["itemType"] = "medhealth";
  Post("/api/users/useitem", heal);
  EXPECT_EQ(PlantOf("plant-109")["stats"], plant["stats"]);

  Json notBrought = use;
  notBrought["itemType"] = "bighealth";
  ExpectRefused("/api/users/useitem", notBrought);
  Json stranger = use;
  stranger["heroId"] = "plant-101";
  ExpectRefused("/api/users/useitem", stranger);

  // Once the match is settled, the very request that worked at first is refused.
  Post("/api/pvp/submitResult", Result(match, "lose"));
  ExpectRefused("/api/users/useitem", use);
}

}  // namespace
}  // namespace qm::localserver
