/*
 * Follows a farm bed through its life: unlocked, planted, watered, guarded against the zombie,
 * then harvested or cancelled. Time passes only when a test moves now, and SlotOf loads the farm
 * afresh, so a bed's status is seen as of the new time. The expected amounts build on the
 * profile's starting stock and on the steps before them, so the order within each test matters.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

Json Slot(int index) { return {{"slotIndex", index}}; }
Json Planting(const std::string& plant, int index) { return {{"heroId", plant}, {"slotIndex", index}}; }

class FarmTest : public ServerTest {
 protected:
  Json SlotOf(int index) const { return Get("/api/farm/load")["slots"][index]; }
  bool InFarm(const std::string& plant) const { return PlantOf(plant)["inFarm"]; }
};

TEST_F(FarmTest, EveryBedHasOnePriceAndOnlyTheNextOneIsForSale) {
  Become("veteran");
  const Json config = Get("/api/farm/config");
  for (const Json& row : config["slots"]) {
    // Each comparison counts as 0 or 1, so the sum is the number of currencies in which the bed
    // has a price.
    const int priced = (row["gold"] > 0) + (row["gem"] > 0) + (row["moxa"] > 0);
    EXPECT_EQ(priced, 1) << row.dump();
  }
  const Json farm = Get("/api/farm/load");
  std::vector<std::string> statuses;
  for (const Json& slot : farm["slots"]) statuses.push_back(slot["status"]);
  EXPECT_THAT(statuses, testing::ElementsAre("active", "active", "unlock", "locked", "locked", "locked"));

  // Bed 3 is still locked behind bed 2, and there is no bed 9.
  ExpectRefused("/api/farm/unlock", Slot(3));
  ExpectRefused("/api/farm/unlock", Slot(9));
  EXPECT_EQ(Post("/api/farm/unlock", Slot(2))["slot"]["status"], "active");
  EXPECT_EQ(User()["gem"], 12000 - 150);
  // Buying bed 2 puts the next one up for sale.
  EXPECT_EQ(SlotOf(3)["status"], "unlock");
}

TEST_F(FarmTest, APlantGrowsOnWaterLeavesItsLineupAndComesHomeWithTheHarvest) {
  Become("veteran");
  ExpectRefused("/api/farm/planting", Planting("plant-108", 0));  // Knocked out.
  const Json slot = Post("/api/farm/planting", Planting("plant-107", 0))["slot"];
  EXPECT_EQ(slot["status"], "farming");
  EXPECT_EQ(slot["waterCost"], 20);
  EXPECT_TRUE(InFarm("plant-107"));
  // The 20 water are taken from 120 at planting, not at harvest.
  EXPECT_EQ(Get("/api/farm/load")["water"], 100);
  ExpectRefused("/api/farm/planting", Planting("plant-107", 1));
  ExpectRefused("/api/farm/harvest", Slot(0));

  now += 54 * 60;  // Deep Roots saves a tenth of the hour.
  EXPECT_EQ(SlotOf(0)["status"], "harvest");
  const Json harvest = Post("/api/farm/harvest", Slot(0));
  EXPECT_EQ(harvest["slot"]["status"], "active");
  // The zombie's window passed unopposed, so half of 13 + 2 is taken.
  EXPECT_EQ(harvest["rewards"][0], (Json{{"type", "gmoxa"}, {"amount", 8}}));
  EXPECT_FALSE(InFarm("plant-107"));
  EXPECT_EQ(User()["gmoxa"], 5008);
}

TEST_F(FarmTest, AKilledZombieStaysGoneAndItsTrapIsUsedUp) {
  Become("veteran");
  Post("/api/farm/planting", Planting("plant-107", 0));
  EXPECT_EQ(Post("/api/farm/setTrap", Slot(0))["slot"]["trap"], true);
  ExpectRefused("/api/farm/setTrap", Slot(0));
  // Read after the refused second attempt, so it also shows that only one trap was taken from the
  // stock.
  EXPECT_EQ(Get("/api/farm/load")["trap"], 1);
  EXPECT_NE(SlotOf(0)["zombieAttackStart"], "");

  now += 14 * 60;
  const Json slot = Post("/api/farm/killZombie", {{"slotIndex", 0}, {"byTrap", true}})["slot"];
  EXPECT_EQ(slot["zombieAttackStart"], "");
  EXPECT_EQ(slot["trap"], false);
  // A fresh load shows that the kill was saved and not just answered.
  EXPECT_EQ(SlotOf(0)["zombieAttackEnd"], "");
}

TEST_F(FarmTest, CutsShortenTheGrowthOnceEachAndCancellingKeepsTheWater) {
  Become("veteran");
  Post("/api/farm/planting", Planting("plant-107", 0));
  const std::string planted = SlotOf(0)["harvestTime"];
  Post("/api/farm/reduceHarvestTime", Slot(0));
  ExpectRefused("/api/farm/reduceHarvestTime", Slot(0));
  EXPECT_EQ(User()["gmoxa"], 5000 - 60);
  // The times are compared as text, which relies on their format sorting in time order.
  EXPECT_LT(std::string(SlotOf(0)["harvestTime"]), planted);

  EXPECT_EQ(Post("/api/farm/cancel", Slot(0))["slot"]["status"], "active");
  EXPECT_FALSE(InFarm("plant-107"));
  // Still 120 - 20: cancelling does not pay the water back.
  EXPECT_EQ(Get("/api/farm/load")["water"], 100);
}

TEST_F(FarmTest, TheTutorialLendsOnePlantThatRipensAtOnce) {
  Become("farmer");
  const Json first = Get("/api/farm/beginFarmTutorial")["hero"];
  // Beginning again gives the same plant instead of lending a second one.
  EXPECT_EQ(Get("/api/farm/beginFarmTutorial")["hero"]["id"], first["id"]);
  EXPECT_EQ(Post("/api/farm/tutorial/planting", Planting(first["id"], 0))["slot"]["zombieAttackStart"], "");
  EXPECT_EQ(Get("/api/farm/load")["water"], 60 - 5);
  now += 20;
  EXPECT_EQ(SlotOf(0)["status"], "harvest");
  // With no zombie to kill, the call is still accepted and leaves the ripe bed as it was.
  EXPECT_EQ(Post("/api/farm/killZombie", {{"slotIndex", 0}, {"byTrap", false}})["slot"]["status"], "harvest");
}

}  // namespace
}  // namespace qm::localserver
