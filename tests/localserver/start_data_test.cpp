/*
 * Checks the data that the game loads at its start, and the rules around it: tokens, malformed
 * requests, restarts, requests in parallel and a port already in use. Most tests write a profile,
 * read several routes and hold them against one another, such as the team's ids against the list
 * of plants. One test walks through the levels of the chapters to show that they and the monsters
 * refer to each other completely.
 */
#include <future>
#include <regex>

#include "engine/base/files.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

using StartDataTest = ServerTest;

TEST_F(StartDataTest, ANewPlayerIsReadyToFight) {
  Become("guest");
  const Json data = Load();
  std::vector<int> classes;
  // The team holds ids, so the class has to be looked up among the plants. The order of the places
  // is kept, which the check of the front one needs.
  for (const Json& id : data["strategic"]["heros"]) classes.push_back(Row(data["heros"], "id", id).at("classType"));
  EXPECT_THAT(classes, testing::UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_EQ(classes.front(), 2);
  EXPECT_EQ(data["userInfo"]["email"], "");
  // The fixture's day is a Wednesday, and the event runs until the Monday after it, at midnight
  // UTC.
  EXPECT_EQ(data["pveEvent"]["specialmonster"][0]["endTime"], "2031-01-06T00:00:00.000Z");

  // A stock of nothing still has its row: Stock would throw if it were missing.
  EXPECT_EQ(Stock("bigmana"), 0);
  EXPECT_EQ(Row(Get("/api/storage/chests"), "type", "chestSS")["quantity"], 0);
  EXPECT_EQ(Row(Get("/api/storage/crystals"), "color", "red")["quantity"], 0);
}

TEST_F(StartDataTest, TheVeteranShowsEverySkillAndWhatEquipmentAdds) {
  Become("veteran");
  std::set<std::string> skills;
  for (const Json& plant : Get("/api/users/heros")) {
    const std::string skill = plant["skill"]["skillId"];
    // The id of a skill begins with the digit of its class, so an id that starts with "2" gives
    // '2' - '0' = 2.
    EXPECT_EQ(plant["classType"], skill.front() - '0');
    EXPECT_LT(plant["exp"], plant["expTarget"]) << plant["id"];
    skills.insert(skill);
  }
  EXPECT_EQ(skills.size(), 8U);

  const Json archer = PlantOf("plant-101");
  // The shown attack must be the base plus that of each orb and nothing more: 100 with orbs of 7
  // and 5 makes 112.
  int attack = archer["baseStats"]["ATK"];
  for (const Json& orb : archer["orbs"]) attack += orb["stats"]["ATK"].get<int>();
  EXPECT_EQ(archer["stats"]["ATK"], attack);
  EXPECT_EQ(archer["skill"]["hasUpFromPET"], true);
  EXPECT_EQ(Row(Get("/api/storage/pets"), "id", archer["pet"]["id"])["status"], "used");
}

TEST_F(StartDataTest, EveryLevelCanBePlayedFromTheTables) {
  Become("veteran");
  const Json monsters = Get("/api/startgame/monsters");
  std::set<int> unmet;
  for (const Json& monster : monsters) unmet.insert(monster["monsterId"].get<int>());
  // `known` stays whole for looking up ids, while `unmet` loses each monster as it is found in a
  // wave. Whatever is left at the end appears in no level.
  const std::set<int> known = unmet;

  const std::regex separator("[-_]");
  std::vector<std::size_t> lengths;
  // The list is named in the loop's head so that it outlives the loop. Iterating straight over
  // Get(...)["levels"] could leave the loop with a reference into a destroyed temporary.
  for (const Json headers = Get("/api/v2/pve/maps")["levels"]; const Json& header : headers) {
    const Json levels = Get("/api/startgame/chapter/" + header["chapter"].dump())["levels"];
    lengths.push_back(levels.size());
    for (const Json& level : levels) {
      SCOPED_TRACE(level.dump());
      EXPECT_FALSE(level["waves"].empty());
      EXPECT_EQ(level["monsterTime"].size(), level["waves"].size());
      EXPECT_EQ(level["waveTime"].size(), level["waves"].size());
      for (const std::string wave : level["waves"]) {
        // The -1 asks for the pieces between the separators: "1001-1002_1018" gives 1001, 1002 and
        // 1018. The iterator refers to both `wave` and `separator`, so neither may be a temporary.
        for (std::sregex_token_iterator id(wave.begin(), wave.end(), separator, -1), end; id != end; ++id) {
          EXPECT_TRUE(known.contains(std::stoi(*id)));
          unmet.erase(std::stoi(*id));
        }
      }
    }
  }
  EXPECT_THAT(lengths, testing::ElementsAre(50, 50, 50, 100));
  EXPECT_THAT(unmet, testing::IsEmpty());
  EXPECT_EQ(Start(1, 10)["boss"], Row(monsters, "monsterId", 1018));
  // A level without a boss still has a `boss` object, with the id 0.
  EXPECT_EQ(Start(1, 9)["boss"]["monsterId"], 0);
}

TEST_F(StartDataTest, ALevelChestOpensOnceAfterItsLevelIsWon) {
  Become("new");
  Win(1, 1);
  ExpectRefused("/api/reward/level/claim", Json{{"chapter", 1}, {"level", 2}});

  Become("veteran");
  const int potions = Stock("smallhealth");
  for (const Json chests = Get("/api/reward/chapter/1")["rewards"]; const Json& chest : chests) {
    EXPECT_EQ(chest["allowClaim"], true);
    Post("/api/reward/level/claim", {{"chapter", 1}, {"level", chest["level"]}});
  }
  ExpectRefused("/api/reward/level/claim", Json{{"chapter", 1}, {"level", 15}});
  // Row gives null when nothing matches, so this says that no chest is left unreceived.
  EXPECT_TRUE(Row(Get("/api/reward/chapter/1")["rewards"], "received", false).is_null());
  EXPECT_EQ(Stock("smallhealth"), potions + 3);
  // The profile has 16 plants, and the chests add 6.
  EXPECT_EQ(Get("/api/users/heros").size(), 16U + 6U);
}

TEST_F(StartDataTest, EventsAndNewsSpeakThePlayersLanguageOrElseEnglish) {
  Become("new");
  const auto texts = [&] {
    const Json events = Load()["pveEvent"];
    return std::vector<std::string>{events["specialmonster"][0]["description"], events["bossdrop"][0]["description"],
                                    Get("/api/notifications/menu")[0]};
  };
  const std::vector<std::string> english = texts();
  EXPECT_EQ(english[1], "Every boss you defeat leaves an orb behind.");
  Get("/api/users/setLanguage/es");
  const std::vector<std::string> spanish = texts();
  EXPECT_EQ(spanish[1], "Cada jefe que derrotes deja un orbe.");
  for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(spanish[i], english[i]) << i;
  Get("/api/users/setLanguage/fr");
  EXPECT_EQ(texts(), english);
  EXPECT_EQ(Get("/api/notifications/pvp_free")[0], "Every arena ticket buys one match. Free tickets are spent first.");
  // A place without news answers with an empty list and not with a refusal.
  EXPECT_EQ(Get("/api/notifications/farm"), Json::array());
}

TEST_F(StartDataTest, EverythingSurvivesARestart) {
  Become("guest");
  Get("/api/users/setLanguage/es");
  Get("/api/users/saveTutorial/109");
  Post("/api/pve/saveStrategic", {{"heros", {"", "plant-101", "", ""}}, {"items", {"", "", "revival"}}});
  // The battle is started and its result enciphered before the restart, but sent after it. The new
  // server must therefore know both the battle and the key of the old one.
  const Json end = EndRequest(Start(1, 1), "win");
  const Json before = Load();

  Restart();
  EXPECT_EQ(Load(), before);
  EXPECT_EQ(User()["lang"], "es");
  EXPECT_EQ(Get("/api/startgame/tutorial"), Json::array({109}));
  // The saved team names plant-101 alone, so a plant that is left out must not be marked as part
  // of it.
  EXPECT_EQ(PlantOf("plant-104")["inStrategicPVE"], false);
  EXPECT_EQ(Post("/api/pve/end", end)["result"], "win");
}

TEST_F(StartDataTest, OnlyTheTimeIsGivenWithoutAToken) {
  // No Become has run yet, so the token is still empty.
  EXPECT_EQ(Get("/api/time/now"), "2031-01-01T12:00:00.000Z");
  EXPECT_EQ(Send(GameUrl("/api/startgame/loadAll")).status, 401);

  Become("new");
  ExpectRefused("/api/unknown", {}, 404);
  ExpectRefused("/api/users/saveTutorial/ten");
  // An unfinished object, the wrong type, an empty body and very deep nesting must each end in a
  // plain 400. The empty string still makes a POST, because Send asks whether there is a body and
  // not how long it is.
  for (const std::string& body : {std::string("{"), std::string("[]"), std::string(), std::string(30000, '[')}) {
    EXPECT_EQ(Send(GameUrl("/api/pve/start"), body).status, 400);
  }
}

TEST_F(StartDataTest, RequestsThatArriveTogetherLoseNothing) {
  Become("guest");
  std::vector<std::future<Json>> saves;
  for (int id = 0; id < 24; ++id) {
    saves.push_back(
        std::async(std::launch::async, [=, this] { return Get(fmt::format("/api/users/saveTutorial/{}", id)); }));
  }
  // get() also rethrows what a request threw, so a refusal in a thread fails the test.
  for (auto& save : saves) save.get();
  EXPECT_EQ(Get("/api/startgame/tutorial").size(), saves.size());
}

TEST_F(StartDataTest, APortInUseIsRefused) {
  const std::string& domain = server->Settings().accountDomain;
  // A data folder of its own leaves the port as the one thing that the two servers share. The port
  // is what follows the last colon of the running server's domain.
  const Options options{.dataFolder = folder.Path() / "second",
                        .tablesFolder = AssetFolder() / "tables",
                        .port = std::stoi(domain.substr(domain.rfind(':') + 1))};
  EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

}  // namespace
}  // namespace qm::localserver
