/*
 * Checks the lookups and edits of the in-memory game database without a server or a running
 * engine. Fill replaces a whole shared list with records read from JSON, the test calls the
 * database, and Ids turns the resulting records into a short string, so that one comparison covers
 * both membership and order.
 */
#include <gmock/gmock.h>

#include "data/game_client_database.h"
#include "engine/serial/record.h"

namespace qm {
namespace {

using namespace testing;

class DatabaseLookupsTest : public Test {
 protected:
  template <class T>
  static void Fill(SharedList<T>& list, std::string_view json) {
    list = FromJson<RecordList<T>>(json);
  }

  /// The one-letter ids of the records, joined.
  template <class T>
  static std::string Ids(const RecordList<T>& records) {
    std::string ids;
    for (const auto& record : records) ids += record->id;
    return ids;
  }

  GameClientDatabase database;
};

TEST_F(DatabaseLookupsTest, FiltersKeepTheOrderAndEachHasItsOwnExceptions) {
  Fill(database.heros, R"([{"id": "a", "classType": 2, "rarity": 1, "status": "sell"},
                           {"id": "b", "classType": 2, "rarity": 1, "inFarm": true}, {"id": "c", "classType": 3}])");
  // The full tab drops "a", which is on sale, but keeps "b" from the farm. The class tab keeps
  // both, and the rarity lookup drops the farmed one instead.
  EXPECT_EQ(Ids(database.GetPlantWithTabType(PlantTabType::all)), "bc");
  EXPECT_EQ(Ids(database.GetPlantWithTabType(PlantTabType::dps)), "ab");
  EXPECT_EQ(Ids(database.GetPlantsWithRarity(1)), "a");

  Fill(database.storageItems, R"([{"id": "a", "type": "pvpticket", "quantity": 1}, {"id": "b", "type": "revival"},
      {"id": "c", "type": "pvpticketfree", "quantity": 1}, {"id": "d", "type": "bigmana", "quantity": 1}])");
  // Tickets are left out of both lists, while "b", whose quantity is absent, is dropped only from
  // the usable ones.
  EXPECT_EQ(Ids(database.GetStorageItems()), "bd");
  EXPECT_EQ(Ids(database.GetStorageItemsCanUse()), "d");

  Fill(database.orbs, R"([{"id": "a", "status": "used"}, {"id": "b", "status": "unused", "isNFT": true},
                          {"id": "c", "status": "unused"}])");
  database.UseOrb("c");
  database.ReturnOrbToList("a");
  database.ReturnOrbToList("unknown");
  // "a" and "c" swap states, and the unknown id changes nothing. "b" is unused yet barred from
  // fusion as an NFT.
  EXPECT_EQ(Ids(database.GetOrbUnused()), "ab");
  EXPECT_EQ(Ids(database.GetOrbCanFusion()), "a");
}

TEST_F(DatabaseLookupsTest, AKeptListSeesReplacementsButNotAdditions) {
  Fill(database.heros, R"([{"id": "a"}, {"id": "b"}])");
  const auto kept = database.heros;
  const auto evolved = FromJson<PlantData>(R"({"id": "a", "star": 2})");
  database.UpdatePlant(evolved);
  database.AddPlant(FromJson<PlantData>(R"({"id": "z"})"));
  database.AddPlantToTopList(FromJson<PlantData>(R"({"id": "y"})"));
  // Replacing writes into the shared list, so `kept` sees it; adding must leave that list at two
  // entries for its holders.
  EXPECT_THAT(*kept, ElementsAre(evolved, _));
  EXPECT_EQ(Ids(*database.heros), "yabz");
}

TEST_F(DatabaseLookupsTest, WhatIsNotHeldCountsAsNoneAndIsNotAdded) {
  Fill(database.crystals, R"([{"type": "shard", "color": "red", "quantity": 2}, {"type": "shard", "color": "blue"}])");
  database.SpentCrystal({.type = "shard", .quantity = 3, .color = "red"});
  // Spending is not clamped: 2 - 3 gives -1.
  EXPECT_EQ(database.GetCrystalInStorage("shard", "red")->quantity, -1);
  EXPECT_EQ(database.GetCrystalInStorage("shard", "blue")->quantity, 0);
  EXPECT_EQ(database.GetCrystalInStorage("holy", "red")->type, "holy");
  EXPECT_THAT(*database.crystals, SizeIs(2));

  database.AddChest("chestB", 1);
  EXPECT_THAT(*database.chestDatas, IsEmpty());
  EXPECT_NE(database.GetFarmItem("seed"), database.GetFarmItem("seed"));
}

}  // namespace
}  // namespace qm
