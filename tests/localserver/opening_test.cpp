/*
 * Opens chests and boxes and merges crystals, and checks both what the player receives and what is
 * taken away. The tests act through the fixture's requests and then read the storage or the user
 * again, because the answer alone does not show what was stored. The expected numbers rest on the
 * stocks that the "veteran" and "wallet" profiles start with.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

constexpr char kMerge[] = "/api/evolution/crystal/merge";

// The amount counts the crystals to be made, not the material that goes into them.
Json Merge(const std::string& type, const std::string& color, int amount) {
  return {{"type", type}, {"color", color}, {"amount", amount}};
}

int Held(const Json& crystals, const std::string& type, const std::string& color) {
  for (const Json& row : crystals) {
    if (row["type"] == type && row["color"] == color) return row["quantity"];
  }
  // A missing row gives -1, so that it cannot pass for a stock of 0.
  return -1;
}

TEST_F(ServerTest, AChestOrABoxOpensOnlyForItsOwnerAndOnlyOnce) {
  Become("veteran");
  ExpectRefused("/api/users/openChest/SS");
  ExpectRefused("/api/users/openChest/Q");
  ExpectRefused("/api/users/openBox/box-9");

  const Json plant = Get("/api/users/openChest/A");
  EXPECT_FALSE(plant["id"].get<std::string>().empty());
  // The answer describes the plant, and this lookup by id proves that it has also joined the
  // player's plants.
  EXPECT_EQ(PlantOf(plant["id"])["code"], plant["code"]);
  // An emptied chest keeps its row with quantity 0, whereas an opened box leaves the list, as the
  // size of 1 below shows.
  EXPECT_EQ(Row(Get("/api/storage/chests"), "type", "chestA")["quantity"], 0);
  ExpectRefused("/api/users/openChest/A");

  const Json orb = Get("/api/users/openBox/box-2");
  EXPECT_EQ(orb["rarity"], 4);
  EXPECT_EQ(Row(Get("/api/storage/orbs"), "id", orb["id"])["status"], "unused");
  const Json boxes = Get("/api/storage/boxs");
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0]["img"], "B");
  ExpectRefused("/api/users/openBox/box-2");
}

TEST_F(ServerTest, AMergeTakesItsMaterialAndItsPriceAndRefusesWhatIsShort) {
  Become("veteran");
  const Json condition = Get("/api/evolution/crystal/merge/crystal");
  EXPECT_EQ(condition["material"]["type"], "shard");
  const int per = condition["material"]["quantity"];
  const int gold = User()["gold"];

  // The profile holds 14 yellow shards, and 14 / per is the most crystals they can make. If a
  // crystal took 5 shards, 14 / 5 + 1 = 3 crystals would need 15, one too many.
  ExpectRefused(kMerge, Merge("crystal", "yellow", 14 / per + 1));
  ExpectRefused(kMerge, Merge("crystal", "purple", 1));
  ExpectRefused(kMerge, Merge("shard", "green", 1));
  ExpectRefused(kMerge, Merge("crystal", "green", 0));
  EXPECT_EQ(Post(kMerge, Merge("crystal", "yellow", 2)), 2);

  const Json crystals = Get("/api/storage/crystals");
  EXPECT_EQ(Held(crystals, "shard", "yellow"), 14 - 2 * per);
  EXPECT_EQ(Held(crystals, "crystal", "yellow"), 2);
  // The condition states the price of one crystal, so two cost twice that. The gold was read
  // before the refusals, so a refusal that charged anything would show here too.
  EXPECT_EQ(User()["gold"], gold - 2 * condition["gold"].get<int>());
}

TEST_F(ServerTest, OnlyAnAccountLinkedToAWalletMakesHolyCrystals) {
  Become("veteran");
  EXPECT_EQ(User()["isBlockchain"], false);
  ExpectRefused("/api/evolution/crystal/merge/holy");
  ExpectRefused(kMerge, Merge("holy", "green", 1));

  Become("wallet");
  EXPECT_EQ(User()["isBlockchain"], true);
  const Json condition = Get("/api/evolution/crystal/merge/holy");
  EXPECT_GT(condition["gem"], 0);
  const int gems = User()["gem"];
  EXPECT_EQ(Post(kMerge, Merge("holy", "green", 1)), 1);
  // One was just made, so the profile starts with two. The gems are again compared with the
  // balance read before the merge.
  EXPECT_EQ(Held(Get("/api/storage/crystals"), "holy", "green"), 3);
  EXPECT_EQ(User()["gem"], gems - condition["gem"].get<int>());
}

}  // namespace
}  // namespace qm::localserver
