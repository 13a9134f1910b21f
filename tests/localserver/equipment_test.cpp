/*
 * Drives the routes that put orbs and pets on plants and the routes that evolve orbs, plants and
 * pets. Each test picks a prepared profile with Become, sends a change, then reads storage, wallet
 * or plant again, so that the saved state is checked as well as the answer. Worn and Held turn
 * storage lists into lookups for those comparisons. Evolution is a roll, so those tests either
 * repeat it until they have seen the outcome they need or work out what to expect from the success
 * flag.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

using EquipmentRoutes = ServerTest;

Json Orb(const std::string& plant, int index, const std::string& orb) {
  return {{"heroId", plant}, {"indexOrb", index}, {"orbId", orb}};
}

/// The status of each orb and pet, by id.
std::map<std::string, std::string> Worn(const Json& orbs, const Json& pets) {
  // Orbs and pets share one map, which works because their ids have different prefixes. Looking up
  // an id that storage did not list gives an empty string, which fails a comparison with "used" or
  // "unused".
  std::map<std::string, std::string> worn;
  for (const Json& rows : {orbs, pets}) {
    for (const Json& row : rows) worn[row["id"]] = row["status"];
  }
  return worn;
}

/// The quantity held of that type and colour.
int Held(const Json& crystals, const std::string& type, const std::string& color) {
  for (const Json& row : crystals) {
    if (row["type"] == type && row["color"] == color) return row["quantity"];
  }
  // A missing row counts as none held, so the charge check also works if a payment uses up a stack
  // and its row goes.
  return 0;
}

TEST_F(EquipmentRoutes, WhatIsNotThePlayersOrIsWornElsewhereOrLockedIsRefused) {
  Become("veteran");
  // Thistle has three slots and wears orb-1 and orb-2; Bramble wears orb-3 and the hedgehog.
  const std::vector<std::pair<std::string, Json>> refused{
      {"/api/heros/addorb", Orb("plant-999", 0, "orb-5")},
      {"/api/heros/addorb", Orb("plant-101", 0, "orb-999")},
      {"/api/heros/addorb", Orb("plant-101", 3, "orb-5")},
      {"/api/heros/addorb", Orb("plant-101", -1, "orb-5")},
      {"/api/heros/addorb", Orb("plant-101", 2, "orb-3")},
      {"/api/heros/addorb", {{"heroId", "plant-101"}, {"orbId", "orb-5"}}},
      {"/api/heros/removeorb", {{"heroId", "plant-101"}, {"indexOrb", 2}}},
      {"/api/heros/removeorb", {{"heroId", "plant-112"}, {"indexOrb", 1}}},
      {"/api/heros/addpet", {{"heroId", "plant-101"}, {"petId", "pet-201"}}},
      {"/api/heros/addpet", {{"heroId", "plant-101"}, {"petId", "pet-999"}}},
      {"/api/heros/removepet/plant-111", Json::object()},
  };
  // Slots count from 0, so on a plant with three slots 2 is the last index, and both 3 and -1 are
  // out of range. Index 2 is a valid slot for orb-3, which is refused because another plant wears
  // it; removing from index 2 fails because that slot is empty.
  for (const auto& [path, body] : refused) ExpectRefused(path, body);
}

TEST_F(EquipmentRoutes, EquippingOverAnOccupantSwapsItAndTheAnswerIsTheWholePlant) {
  Become("veteran");
  const Json answer = Post("/api/heros/addorb", Orb("plant-101", 0, "orb-5"));
  EXPECT_EQ(answer["id"], "plant-101");
  EXPECT_EQ(answer["orbs"][0]["id"], "orb-5");
  EXPECT_EQ(answer["orbs"][1]["id"], "orb-2");
  // Storage is read afresh, since the answer shows the plant but not what became of the orb it
  // gave up.
  auto worn = Worn(Get("/api/storage/orbs"), Get("/api/storage/pets"));
  EXPECT_EQ(worn["orb-1"], "unused");
  EXPECT_EQ(worn["orb-5"], "used");

  // Moved within the plant, an orb leaves its old slot.
  const Json moved = Post("/api/heros/addorb", Orb("plant-101", 2, "orb-5"));
  // An emptied slot stays in the array with star 0 and no id, so the orbs behind it keep their
  // indexes.
  EXPECT_EQ(moved["orbs"][0]["star"], 0);
  EXPECT_EQ(moved["orbs"][2]["id"], "orb-5");

  // This relies on the move above having put orb-5 in slot 2.
  EXPECT_FALSE(Post("/api/heros/removeorb", {{"heroId", "plant-101"}, {"indexOrb", 2}})["orbs"][2].contains("id"));
  // The plant already wears pet-202, so this is a swap too, and the old pet must turn up unused
  // below.
  EXPECT_EQ(Post("/api/heros/addpet", {{"heroId", "plant-101"}, {"petId", "pet-203"}})["pet"]["id"], "pet-203");
  worn = Worn(Get("/api/storage/orbs"), Get("/api/storage/pets"));
  EXPECT_EQ(worn["orb-5"], "unused");
  EXPECT_EQ(worn["pet-202"], "unused");
  EXPECT_EQ(worn["pet-203"], "used");
  EXPECT_FALSE(Post("/api/heros/removepet/plant-101", Json::object()).contains("pet"));
}

TEST_F(EquipmentRoutes, EveryTryIsChargedAndOnlyAWonRollAddsAStar) {
  Become("veteran");
  bool won = false;
  bool lost = false;
  for (int tries = 0; tries < 6 && !(won && lost); ++tries) {
    // The price is read again on every pass, as a star won on the last one may have changed it.
    const Json condition = Get("/api/evolution/orb/orb-6/condition");
    const int star = Row(Get("/api/storage/orbs"), "id", "orb-6")["star"];
    // Wins raise the star for good within the test, so the loop also stops once the orb reaches 4.
    if (star >= 4) break;
    const int gold = User()["gold"];
    const Json crystals = Get("/api/storage/crystals");
    // Send keeps the whole answer, because the success flag sits beside the data and not inside
    // it.
    const Answer answer = Send(GameUrl("/api/v2/evolution/orb/orb-6"));
    ASSERT_EQ(answer.status, 200);
    const bool success = answer.body["success"];
    (success ? won : lost) = true;
    // A lost roll still answers 200; its data just has no orb.
    EXPECT_EQ(answer.body["data"].contains("orb"), success);
    EXPECT_EQ(Row(Get("/api/storage/orbs"), "id", "orb-6")["star"], star + (success ? 1 : 0));
    EXPECT_EQ(User()["gold"], gold - condition["gold"].get<int>());
    for (const Json& material : condition["material"]) {
      // Compared with the crystals listed before the roll: if 10 were held and the condition asks
      // for 4, 6 must remain, won or lost.
      EXPECT_EQ(Held(Get("/api/storage/crystals"), material["type"], material["color"]),
                Held(crystals, material["type"], material["color"]) - material["quantity"].get<int>());
    }
  }
  EXPECT_TRUE(won);
  EXPECT_TRUE(lost);
}

TEST_F(EquipmentRoutes, APlantEvolvesOnlyAtItsHighestLevelAndStartsAgainAtLevel1) {
  Become("veteran");
  ExpectRefused("/api/evolution/hero/plant-101/condition");
  ExpectRefused("/api/evolution/hero/plant-101");
  const Json condition = Get("/api/evolution/hero/plant-106/condition");
  // The condition shows the plant as a win would leave it: star 3 at level 1, while the plant
  // itself still has star 2.
  EXPECT_EQ(condition["hero"]["star"], 3);
  EXPECT_EQ(condition["hero"]["level"], 1);
  EXPECT_EQ(condition["color"], "blue");

  const int gold = User()["gold"];
  const Answer answer = Send(GameUrl("/api/evolution/hero/plant-106"));
  ASSERT_EQ(answer.status, 200);
  EXPECT_EQ(User()["gold"], gold - condition["gold"].get<int>());
  EXPECT_EQ(PlantOf("plant-106")["star"], answer.body["success"] == true ? 3 : 2);
}

TEST_F(EquipmentRoutes, ALostPlantRollIsChargedAndAnsweredWithARecordWithoutItsId) {
  bool lost = false;
  for (int tries = 0; tries < 20 && !lost; ++tries) {
    // Starting the profile again on each try brings plant-106 back to its highest level after a
    // win, so it can be rolled again.
    Become("veteran");
    const int cost = Get("/api/evolution/hero/plant-106/condition")["gold"];
    const int gold = User()["gold"];
    const Answer answer = Send(GameUrl("/api/evolution/hero/plant-106"));
    ASSERT_EQ(answer.status, 200);
    lost = answer.body["success"] == false;
    // Without any record the answer would read as a refusal, which costs nothing.
    ASSERT_TRUE(answer.body["data"].is_object());
    EXPECT_EQ(answer.body["data"].contains("id"), !lost);
    EXPECT_EQ(User()["gold"], gold - cost);
  }
  EXPECT_TRUE(lost);
}

TEST_F(EquipmentRoutes, APetTakesSeedsAndItsBearerComesWithIt) {
  Become("veteran");
  const Json condition = Get("/api/evolution/pet/pet-201/condition");
  EXPECT_EQ(condition["pet"]["star"], 4);
  const int seeds = Get("/api/storage/farm/items")[0]["quantity"];
  const Answer answer = Send(GameUrl("/api/evolution/pet/pet-201"));
  ASSERT_EQ(answer.status, 200);
  // The bearer is expected whatever the roll gives, so success is not looked at here.
  EXPECT_EQ(answer.body["data"]["hero"]["id"], "plant-104");
  EXPECT_EQ(Get("/api/storage/farm/items")[0]["quantity"], seeds - condition["seed"].get<int>());
  ExpectRefused("/api/evolution/pet/pet-202/condition");
  ExpectRefused("/api/evolution/orb/orb-3/condition");
}

}  // namespace
}  // namespace qm::localserver
