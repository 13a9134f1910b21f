/*
 * Tests fusion, which takes three orbs, pets or plants of one rarity and rolls for one of the
 * next. The table route gives the price of each rarity, and the tests compare it with the gold
 * really taken. After a fusion they read the storage lists again to see which materials are gone,
 * what was set free and which refunds arrived. Won and lost rolls have different results, so the
 * tests either wait for both or check only what holds for both.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

class FusionRoutes : public ServerTest {
 protected:
  int ShardsHeld() const {
    int shards = 0;
    for (const Json& row : Get("/api/storage/crystals")) {
      // Shards are listed in several rows, so all of them are added up.
      if (row["type"] == "shard") shards += row["quantity"].get<int>();
    }
    return shards;
  }
};

Json Three(const std::string& first, const std::string& second, const std::string& third) {
  return {{"item1Id", first}, {"item2Id", second}, {"item3Id", third}};
}

bool Owns(const Json& rows, const std::string& id) {
  return std::ranges::any_of(rows, [&](const Json& row) { return row["id"] == id; });
}

// Refunds come as an object of counts by colour; only their total is fixed, so the colours are
// ignored.
int ShardsOf(const Json& counts) {
  int total = 0;
  for (const auto& [colour, count] : counts.items()) total += count.get<int>();
  return total;
}

TEST_F(FusionRoutes, TheTableHasARowForEveryRarityThatAFusionMakes) {
  Become("veteran");
  const Json table = Get("/api/lab/fusion/data");
  for (const char* kind : {"hero", "orb", "pet"}) {
    ASSERT_EQ(table[kind].size(), 4U) << kind;
    // Rows are ordered by the rarity they make, starting at 2, so materials of rarity r are priced
    // in row r - 1.
    EXPECT_EQ(table[kind][0]["rarity"], 2) << kind;
    EXPECT_GT(table[kind][0]["successRate"], 0) << kind;
  }
}

TEST_F(FusionRoutes, OnlyThreeDistinctOwnedFusableMaterialsOfOneRarityAreFused) {
  Become("veteran");
  const int gold = User()["gold"];
  const std::vector<std::pair<std::string, Json>> refused{
      // Repeated, missing or not the player's.
      {"/api/lab/fusion/hero", Three("plant-113", "plant-113", "plant-114")},
      {"/api/lab/fusion/hero", Three("plant-113", "plant-114", "")},
      {"/api/lab/fusion/hero", Three("plant-113", "plant-114", "plant-999")},
      {"/api/lab/fusion/hero", {{"item1Id", "plant-113"}, {"item2Id", "plant-114"}}},
      // Of two rarities; in a lineup; fallen; legendary.
      {"/api/lab/fusion/hero", Three("plant-113", "plant-114", "plant-112")},
      {"/api/lab/fusion/hero", Three("plant-113", "plant-114", "plant-106")},
      {"/api/lab/fusion/hero", Three("plant-113", "plant-114", "plant-108")},
      {"/api/lab/fusion/hero", Three("plant-110", "plant-103", "plant-110")},
      // Worn orbs and pets.
      {"/api/lab/fusion/orb", Three("orb-7", "orb-8", "orb-2")},
      {"/api/lab/fusion/pet", Three("pet-207", "pet-208", "pet-202")},
  };
  for (const auto& [path, body] : refused) ExpectRefused(path, body);
  // Checked once after all the refusals, since a single charge among them would show here.
  EXPECT_EQ(User()["gold"], gold);
}

TEST_F(FusionRoutes, WhatIsBoundToAWalletIsListedSoAndIsNeitherFusedNorEvolved) {
  Become("wallet");
  const Json orbs = Get("/api/storage/orbs");
  const Json pets = Get("/api/storage/pets");
  EXPECT_EQ(Row(orbs, "id", "orb-1")["isNFT"], true);
  EXPECT_EQ(Row(orbs, "id", "orb-2")["isNFT"], false);
  EXPECT_EQ(Row(pets, "id", "pet-201")["isNFT"], true);
  EXPECT_EQ(Row(pets, "id", "pet-201")["nftId"], "77");
  EXPECT_EQ(Row(pets, "id", "pet-202")["nftId"], "");

  // Only orb-1 is bound, and one bound material is enough to refuse all three, whichever place it
  // takes.
  ExpectRefused("/api/lab/fusion/orb", Three("orb-2", "orb-3", "orb-1"));
  ExpectRefused("/api/lab/fusion/pet", Three("pet-201", "pet-202", "pet-203"));
  for (const char* path : {"/api/evolution/orb/orb-1/condition", "/api/v2/evolution/orb/orb-1",
                           "/api/evolution/pet/pet-201/condition", "/api/evolution/pet/pet-201"}) {
    ExpectRefused(path);
  }
  // An unbound pet of the same profile still gets its condition, which shows that the refusals
  // above come from the binding.
  EXPECT_EQ(Get("/api/evolution/pet/pet-202/condition")["pet"]["id"], "pet-202");
}

TEST_F(FusionRoutes, AWinBreaksTheThreeIntoOneOfTheNextRarityAndALossKeepsTheFirst) {
  Become("veteran");
  bool won = false;
  bool lost = false;
  // Orbs of rarity 1 are made afresh by each restart of the profile.
  for (int tries = 0; tries < 20 && !(won && lost); ++tries) {
    Become("veteran");
    const int gold = User()["gold"];
    const int cost = Get("/api/lab/fusion/data")["orb"][0]["gold"];
    const Json answer = Post("/api/lab/fusion/orb", Three("orb-7", "orb-8", "orb-9"));
    const Json orbs = Get("/api/storage/orbs");
    EXPECT_EQ(User()["gold"], gold - cost);
    EXPECT_EQ(answer["gold"], gold - cost);
    // The second and third orbs are gone whether the roll is won or lost; only the fate of the
    // first depends on it.
    EXPECT_FALSE(Owns(orbs, "orb-8"));
    EXPECT_FALSE(Owns(orbs, "orb-9"));
    if (answer["success"]) {
      won = true;
      EXPECT_EQ(answer["orb"]["rarity"], 2);
      EXPECT_TRUE(Owns(orbs, answer["orb"]["id"]));
      EXPECT_FALSE(Owns(orbs, "orb-7"));
      // Each broken orb gives 2 shards: a win breaks three, for 6, and a loss breaks two, for 4,
      // with 2 crystals on top.
      EXPECT_EQ(ShardsOf(answer["shard"]), 3 * 2);
      EXPECT_EQ(ShardsOf(answer["crystal"]), 0);
    } else {
      lost = true;
      EXPECT_EQ(answer["orb"]["id"], "orb-7");
      EXPECT_TRUE(Owns(orbs, "orb-7"));
      EXPECT_EQ(ShardsOf(answer["shard"]), 2 * 2);
      EXPECT_EQ(ShardsOf(answer["crystal"]), 2);
    }
  }
  EXPECT_TRUE(won);
  EXPECT_TRUE(lost);
}

TEST_F(FusionRoutes, AFusedPlantsOrbAndPetComeFreeAndItsRefundsAreBooked) {
  Become("veteran");
  // The orb and pet go on plant-114 because it is fused as the second material, and so is lost on
  // either outcome. Worn by the first plant, they could stay in use after a lost roll.
  Post("/api/heros/addorb", {{"heroId", "plant-114"}, {"indexOrb", 0}, {"orbId", "orb-7"}});
  Post("/api/heros/addpet", {{"heroId", "plant-114"}, {"petId", "pet-207"}});
  const int gold = User()["gold"];
  const int shards = ShardsHeld();
  const Json answer = Post("/api/lab/fusion/hero", Three("plant-113", "plant-114", "plant-115"));
  // Rarity 2 aims at 3, the table's second row.
  EXPECT_EQ(User()["gold"], gold - Get("/api/lab/fusion/data")["hero"][1]["gold"].get<int>());
  EXPECT_FALSE(Owns(Get("/api/users/heros"), "plant-114"));
  EXPECT_EQ(Row(Get("/api/storage/orbs"), "id", "orb-7")["status"], "unused");
  EXPECT_EQ(Row(Get("/api/storage/pets"), "id", "pet-207")["status"], "unused");
  // The outcome is left to chance here, so the new plant is looked up only after a win.
  if (answer["success"]) EXPECT_EQ(PlantOf(answer["hero"]["id"])["rarity"], 3);
  // The shards in the answer must match what storage gained, won or lost.
  EXPECT_EQ(ShardsHeld(), shards + ShardsOf(answer["shard"]));
}

TEST_F(FusionRoutes, APlantFusionIsFreeWhileTheFusionTutorialIsOpen) {
  Become("veteran");
  // This has to be saved before the fusion, as it is what makes the same three plants free that
  // cost gold in the test above.
  Get("/api/users/saveTutorial/116");
  const int gold = User()["gold"];
  const Json answer = Post("/api/lab/fusion/hero", Three("plant-113", "plant-114", "plant-115"));
  EXPECT_EQ(answer["cost"], 0);
  EXPECT_EQ(User()["gold"], gold);
}

}  // namespace
}  // namespace qm::localserver
