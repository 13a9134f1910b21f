/*
 * Follows the price of raising a plant's level and of shortening a dead plant's wait. Each test
 * reads the balances before a request and compares them afterwards with what the server reports,
 * both in its answer and in a fresh read of the player.
 */
#include <cmath>

#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

using PlantRoutes = ServerTest;

std::string LevelUp(const std::string& plant) { return "/api/heros/" + plant + "/levelup"; }

TEST_F(PlantRoutes, ALevelCostsGoldAndGemsMakeUpWhatTheGoldLacks) {
  Become("guest");
  const std::string plant = Load()["heros"][0]["id"];
  // The loop has no condition of its own: it raises the same plant until a level costs more than
  // the gold left, checks that one mixed payment and breaks. The limit of 30 keeps a price that
  // never outgrows the gold from looping forever.
  for (int level = 0;; ++level) {
    ASSERT_LT(level, 30) << "The gold never ran short";
    // The cost is known only from the answer, so both balances have to be read before the request.
    const int gold = User()["gold"];
    const int gems = User()["gem"];
    const int before = PlantOf(plant)["level"];
    const Json answer = Get(LevelUp(plant));
    const int cost = answer["cost"];
    EXPECT_EQ(answer["heroInfo"]["level"], before + 1);
    EXPECT_EQ(PlantOf(plant)["level"], before + 1);
    EXPECT_EQ(answer["gold"], User()["gold"]);
    if (cost <= gold) {
      EXPECT_EQ(User()["gold"], gold - cost);
      EXPECT_EQ(User()["gem"], gems);
      continue;
    }
    EXPECT_EQ(User()["gold"], 0);
    // A gem stands for 75 gold and a started gem counts in full: a lack of 100 gold costs ceil(100
    // / 75.0) = 2 gems. Dividing by the integer 75 would drop the fraction before ceil sees it and
    // give 1.
    EXPECT_EQ(User()["gem"], gems - static_cast<int>(std::ceil((cost - gold) / 75.0)));
    break;
  }
}

TEST_F(PlantRoutes, ThereIsNoLevelAboveTheTop) {
  Become("veteran");
  ExpectRefused(LevelUp("plant-106"));
  ExpectRefused(LevelUp("plant-999"));
}

TEST_F(PlantRoutes, GemsHalveTheHourOfADeadPlantOnly) {
  Become("veteran");
  constexpr char kReduce[] = "/api/users/reductRevival/";
  ExpectRefused(std::string(kReduce) + "plant-101");
  const int gems = User()["gem"];
  // The fixture's clock stands still, so the wait can end only through the payments: the first
  // leaves the plant dead and the second revives it. Each takes 25 gems.
  EXPECT_EQ(Get(std::string(kReduce) + "plant-108")["status"], "died");
  EXPECT_EQ(Get(std::string(kReduce) + "plant-108")["status"], "used");
  EXPECT_EQ(User()["gem"], gems - 2 * 25);
  EXPECT_EQ(PlantOf("plant-108")["status"], "used");
  // The plant is alive by now, so a third payment must be refused and cost nothing.
  ExpectRefused(std::string(kReduce) + "plant-108");
}

}  // namespace
}  // namespace qm::localserver
