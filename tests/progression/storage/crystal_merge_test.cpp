/*
 * Checks the arithmetic and the lookups behind merging crystals and opening chests, without a
 * scene. Batch sizes are worked out from plain numbers, while grades, reward looks and chest skins
 * are looked up by exact type names. The JSON checks fix the form in which the merge records
 * travel.
 */
#include <gmock/gmock.h>

#include "engine/serial/record.h"
#include "progression/storage/crystal_merge.h"
#include "progression/storage/open_chest_panel_controller.h"

namespace qm {
namespace {

MergeCrytalConditionData Price(int gold, int gem, int material) {
  return {.gold = gold, .gem = gem, .material = {.quantity = material}};
}

TEST(CrystalMergeTest, TheLargestBatchIsAtLeastOneOfEachResource) {
  struct Case {
    int held;
    MergeCrytalConditionData price;
    int gold, gems, expected;
  };
  // The scarcest resource decides: 7 held at 3 each gives 2, and 250 gold at 100 gives 2 although
  // 30 held would allow 10. A result of 0 is raised to 1, so 2 held at 3 each still gives 1. A
  // price of 0 sets no limit, as in the last case, where 30 / 5 = 6 holds despite 0 gold; with all
  // prices 0 the batch is 1.
  const Case cases[] = {
      {7, Price(100, 0, 3), 1000, 0, 2}, {2, Price(100, 0, 3), 1000, 0, 1}, {30, Price(100, 0, 3), 250, 0, 2},
      {30, Price(100, 0, 3), 50, 0, 1},  {30, Price(0, 20, 5), 999, 45, 2}, {30, Price(0, 0, 0), 0, 0, 1},
      {30, Price(0, 20, 5), 0, 1000, 6},
  };
  for (const auto& [held, price, gold, gems, expected] : cases) {
    EXPECT_EQ(MaxMergeBatch(held, price, gold, gems), expected) << held << " held, " << gold << " gold";
  }
}

TEST(CrystalMergeTest, GradesFollowEachOtherAndHaveTheirRewardLooks) {
  EXPECT_EQ(NextGrade("shard"), "crystal");
  EXPECT_EQ(NextGrade("crystal"), "holy");
  // The top grade has no successor, and the next line shows that names are matched with their
  // case.
  EXPECT_EQ(NextGrade("holy"), std::nullopt);
  EXPECT_EQ(NextGrade("Shard"), std::nullopt);

  const std::tuple<const char*, const char*, int> looks[] = {
      {"shard", "greenShard", 1}, {"crystal", "greenCrystal", 3}, {"holy", "greenHoly", 5}};
  for (const auto& [type, id, rarity] : looks) {
    const auto look = RewardLookOf({.type = type, .color = "green"});
    // Stops the test before an empty look is dereferenced.
    ASSERT_TRUE(look) << type;
    EXPECT_EQ(look->itemId, id);
    EXPECT_EQ(look->rarity, rarity);
  }
  EXPECT_FALSE(RewardLookOf({.type = "stone", .color = "green"}));
}

TEST(CrystalMergeTest, TheRecordsAreWrittenWithTheirKeysInOrder) {
  // Compared as whole strings, so a renamed or reordered field fails here.
  EXPECT_EQ(ToJson(MergeCrystalRequest{.type = "crystal", .color = "red", .amount = 3}),
            R"({"type":"crystal","color":"red","amount":3})");
  EXPECT_EQ(ToJson(CrystalTypeQuantityData{.green = 1, .red = 2, .blue = 3, .yellow = 4}),
            R"({"green":1,"red":2,"blue":3,"yellow":4})");
  // The quantity sits in a nested object, so the parser must fill the inner record as well.
  const auto condition = FromJson<MergeCrytalConditionData>(R"({"gold":0,"gem":20,"material":{"quantity":5}})");
  EXPECT_EQ(condition->gem, 20);
  EXPECT_EQ(condition->material.quantity, 5);
}

TEST(CrystalMergeTest, EachChestGradeHasItsSkin) {
  const std::pair<const char*, const char*> skins[] = {{"chestD", "1"}, {"chestC", "2"}, {"chestB", "3"},
                                                       {"chestA", "4"}, {"chestS", "5"}, {"chestSS", "6"}};
  for (const auto& [type, skin] : skins) EXPECT_EQ(ChestSkin(type), skin) << type;
  // An unknown type gives no skin instead of a default, and the caller has to handle that.
  EXPECT_EQ(ChestSkin("boxA"), std::nullopt);
  EXPECT_EQ(ChestSkin(""), std::nullopt);
}

}  // namespace
}  // namespace qm
