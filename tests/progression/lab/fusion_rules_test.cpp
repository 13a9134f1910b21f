/*
 * Exercises the fusion price tables, the fusion request, the refund list and the naming of target
 * rarities, with no scene or player. Tables and answers are parsed from JSON literals and then
 * queried, so the JSON keys are tested along with the lookups. Prices are looked up by the rarity
 * aimed at, not by that of the items put in.
 */
#include <gtest/gtest.h>

#include "data/records/items/storage.h"
#include "engine/serial/record.h"
#include "progression/lab/fusion/fusion_records.h"

namespace qm {
namespace {

TEST(FusionTable, TheFirstRowOfTheTargetRarityHoldsAndAMissingRowGivesTheDefaults) {
  const auto table = FromJson<FusionConditionsData>(R"({
    "hero": [{"rarity": 2, "gold": 5000, "successRate": 80}, {"rarity": 2, "gold": 1, "successRate": 1},
             {"rarity": 3, "gold": 20000, "successRate": 65}],
    "orb": [{"rarity": 6, "gold": 7, "successRate": 9}],
    "pet": []})");
  // Rarity 2 is listed twice; 5000 rather than 1 proves that the first match is taken.
  EXPECT_EQ(table->GetGoldToFusionPlant(2), 5000);
  EXPECT_EQ(table->GetSuccessRateToFusionPlant(2), 80);
  EXPECT_EQ(table->GetGoldToFusionPlant(3), 20000);
  // Without a row the price is 9999999 and the rate 0, so an unpriced fusion looks unaffordable
  // and hopeless rather than free.
  EXPECT_EQ(table->GetGoldToFusionPlant(4), 9999999);
  EXPECT_EQ(table->GetSuccessRateToFusionPlant(4), 0);
  // Rarity 5 aims at 6, which the orb table may price.
  EXPECT_EQ(table->GetGoldToFusionOrb(6), 7);
  EXPECT_EQ(table->GetSuccessRateToFusionOrb(6), 9);
  EXPECT_EQ(table->GetGoldToFusionPet(2), 9999999);
  EXPECT_EQ(table->GetSuccessRateToFusionPet(2), 0);
}

TEST(FusionTable, TheRequestNamesTheThreeSlotsInOrderAndEscapesWhatItCarries) {
  // The quote in the second id must come out escaped, and the empty third slot still writes its
  // key.
  const FusionRequest request{.item1Id = "plant-1", .item2Id = R"(a"b)", .item3Id = ""};
  EXPECT_EQ(ToJson(request), R"({"item1Id":"plant-1","item2Id":"a\"b","item3Id":""})");
}

TEST(FusionTable, RefundsAreShardsThenCrystalsEachInColourOrderAndOnlyAbove0) {
  const auto answer = FromJson<FusionPlantData>(R"({"success": false, "cost": 1, "gold": 2, "hero": {"id": "p"},
    "shard": {"green": 0, "red": 4, "blue": 0, "yellow": 2}, "crystal": {"green": 1, "red": 0, "blue": 0, "yellow": 0}})");
  const RecordList<TypeValueData> refunds = FusionRefunds(*answer);
  // Amounts of 0 make no line: red 4 and yellow 2 of the shards and green 1 of the crystals leave
  // three.
  ASSERT_EQ(refunds.size(), 3U);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"shard", "red"}, {"shard", "yellow"}, {"crystal", "green"}};
  for (size_t i = 0; i < refunds.size(); ++i) {
    // The list holds base records, so the cast both checks the concrete type and gives access to
    // the crystal; the assertion below stops the test before a null is read.
    const auto* line = dynamic_cast<const CrystalRewardTypeData*>(refunds[i].get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->type, expected[i].first);
    EXPECT_EQ(line->crystalData->color, expected[i].second);
    EXPECT_EQ(line->crystalData->quantity, static_cast<int>(line->value));
  }
  EXPECT_EQ(answer->hero->id, "p");
  EXPECT_TRUE(FusionRefunds(FusionOrbData{}).empty());
}

TEST(FusionTable, TheTargetIsNamedByItsRarityOrWrittenAsANumber) {
  EXPECT_EQ(TargetRarityName(2), "uncommon");
  EXPECT_EQ(TargetRarityName(5), "legendary");
  EXPECT_EQ(TargetRarityName(6), "6");
}

}  // namespace
}  // namespace qm
