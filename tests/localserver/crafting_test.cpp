/*
 * Checks the workshop: what the farm lists, what a craft costs and what it yields. Chests, boxes
 * and pets share one route pattern, with the conditions under config and the craft itself under
 * the kind and grade. The tests compare the stores before and after a craft, because its outcome
 * is left to chance while its price is not.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

int Farm(const Json& items, const std::string& type) {
  for (const Json& row : items) {
    if (row["type"] == type) return row["quantity"];
  }
  // Tells an item that is not listed from one that is listed with none held, such as APiece1,
  // which gives 0.
  return -1;
}

TEST_F(ServerTest, TheFarmListsEveryItemWithWhatIsHeld) {
  Become("veteran");
  const Json items = Get("/api/storage/farm/items");
  EXPECT_EQ(items.size(), 25);
  EXPECT_EQ(Farm(items, "seed"), 40);
  EXPECT_EQ(Farm(items, "SSPiece3"), 1);
  EXPECT_EQ(Farm(items, "APiece1"), 0);
  EXPECT_EQ(Row(items, "type", "seed")["name"], "Seed");
}

TEST_F(ServerTest, ACraftIsPaidWhateverItsOutcomeAndRefusedWhenShort) {
  Become("veteran");
  const Json conditions = Get("/api/crafting/config/chest");
  ASSERT_EQ(conditions.size(), 6);
  EXPECT_EQ(conditions[0]["type"], "D");
  EXPECT_EQ(Get("/api/crafting/config/box").size(), 6);
  ExpectRefused("/api/crafting/config/plant");
  ExpectRefused("/api/crafting/chest/Q");
  // 50 seeds for grade S against 40 held; crystals of every colour for B, and the veteran has no yellow ones.
  ExpectRefused("/api/crafting/chest/S");
  ExpectRefused("/api/crafting/box/B");
  // Read after the refused crafts, so the comparison below concerns the three chests alone.
  const Json before = Get("/api/storage/crystals");

  const int chests = Row(Get("/api/storage/chests"), "type", "chestC")["quantity"];
  int won = 0;
  // Success is random, so the wins are counted and the stock of chests is compared with that
  // count.
  for (int craft = 0; craft < 3; ++craft) won += Get("/api/crafting/chest/C")["success"].get<bool>() ? 1 : 0;
  // Each try costs 6 seeds, won or lost: 40 less 18 leaves 22.
  EXPECT_EQ(Farm(Get("/api/storage/farm/items"), "seed"), 40 - 3 * 6);
  EXPECT_EQ(Get("/api/storage/crystals"), before);
  EXPECT_EQ(Row(Get("/api/storage/chests"), "type", "chestC")["quantity"], chests + won);
  ExpectRefused("/api/crafting/box/A");
}

TEST_F(ServerTest, AnEggHatchesFromItsFourPiecesIntoAnUnusedPet) {
  Become("veteran");
  const Json rates = Get("/api/crafting/config/pet");
  ASSERT_EQ(rates.size(), 6);
  EXPECT_EQ(rates[5]["type"], "SS");
  ExpectRefused("/api/crafting/pet/B");
  ExpectRefused("/api/crafting/pet/Q");

  const size_t pets = Get("/api/storage/pets").size();
  const Json pet = Get("/api/crafting/pet/D");
  EXPECT_EQ(pet["status"], "unused");
  EXPECT_FALSE(pet["skill"]["active"].is_null());
  EXPECT_FALSE(pet["skill"]["passive"].is_null());
  EXPECT_EQ(Get("/api/storage/pets").size(), pets + 1);
  const Json items = Get("/api/storage/farm/items");
  for (const char* piece : {"DPiece1", "DPiece2", "DPiece3", "DPiece4"}) EXPECT_EQ(Farm(items, piece), 0) << piece;
  // The first egg used up all four pieces, so the same craft cannot be paid again.
  ExpectRefused("/api/crafting/pet/D");
}

}  // namespace
}  // namespace qm::localserver
