/*
 * Checks the farm's prices, growth times, yields and opening level with plain values, needing
 * neither a scene nor a server. Farmer builds the plants that the yield and growth rules are tried
 * on.
 */
#include <gtest/gtest.h>

#include "data/records/plants/plant_data.h"
#include "farm/entry/farm_mode_btn_controller.h"
#include "farm/farm_rules.h"

namespace qm {
namespace {

// The two skill values are percentages: 25 for skillRate raises the yield by a quarter, and 25 for
// waterSaving shortens the growth by a quarter.
PlantData Farmer(float current, float base, float skillRate, float waterSaving) {
  PlantData plant;
  plant.stats.farmRate = current;
  plant.baseStats.farmRate = base;
  plant.skill.passive = std::make_shared<BasePassiveSkillData>();
  plant.skill.passive->farmRate = skillRate;
  plant.skill.passive->waterUsetime = waterSaving;
  return plant;
}

TEST(FarmRules, ACutCostsMoreTheBetterThePlantFarms) {
  // The rows sit on a bound and just past it: a rate of 10 still costs 30 and 10.5 costs 60, while
  // 50 costs 150 and 50.01 costs 180.
  const struct {
    float farmRate;
    int price;
  } cases[] = {{0, 30}, {10, 30}, {10.5f, 60}, {20, 60}, {30, 90}, {35, 150}, {50, 150}, {50.01f, 180}};
  for (const auto& [farmRate, price] : cases) EXPECT_EQ(CutPrice(farmRate), price) << farmRate;
}

TEST(FarmRules, ACutNamesMinutesAndSecondsAndHoursOnlyWhenItHasThem) {
  // The first number is a percentage of the second, which is in seconds: 10% of 3240 is 324
  // seconds, shown as 05m:24s.
  EXPECT_EQ(CutText(10, 3600), "06m:00s");
  EXPECT_EQ(CutText(1, 1800), "18s");
  EXPECT_EQ(CutText(10, 3240), "05m:24s");
  EXPECT_EQ(CutText(50, 9000), "01h:15m:00s");
}

TEST(FarmRules, APassiveSkillShortensTheGrowthAndRaisesTheYield) {
  EXPECT_FLOAT_EQ(GrowthSeconds(Farmer(10, 8, 0, 25), 3600), 2700);
  PlantData bare = Farmer(10, 8, 0, 0);
  // A plant may have no passive skill at all; the rules must then leave time and yield unchanged.
  bare.skill.passive = nullptr;
  EXPECT_FLOAT_EQ(GrowthSeconds(bare, 3600), 3600);
  EXPECT_FLOAT_EQ(RawYield(bare), 10);

  // 10 x 1.25 is 12.5; the summary rounds it to the even 12, and the tooltip 2.5 to 2.
  const PlantData farmer = Farmer(10, 8, 25, 0);
  EXPECT_FLOAT_EQ(RawYield(farmer), 12.5f);
  const YieldShares shares = ShareOut(farmer, 2);
  EXPECT_EQ(shares.base, 8);
  EXPECT_EQ(shares.skill, 2);
  EXPECT_EQ(shares.orbs, 2);
  EXPECT_EQ(shares.slots, 2);
  // The brackets split the total into the base and what was added to it: 14 - 8 gives +6, and 13 -
  // 7.5 gives +5.5.
  EXPECT_EQ(YieldText(14, 8), "14<color=#FFFFFF> (8</color><color=#AAFF4C>+6</color><color=#FFFFFF>)</color>");
  EXPECT_EQ(YieldText(13, 7.5f), "13<color=#FFFFFF> (7.5</color><color=#AAFF4C>+5.5</color><color=#FFFFFF>)</color>");
}

TEST(FarmRules, TheFarmOpensFromChapterOneLevelThirtySeven) {
  EXPECT_FALSE(FarmModeBtnController::IsOpenAt(1, 36));
  EXPECT_TRUE(FarmModeBtnController::IsOpenAt(1, 37));
  // The chapter outranks the level, so level 1 of chapter 2 is open although 1 is below 37.
  EXPECT_TRUE(FarmModeBtnController::IsOpenAt(2, 1));
}

}  // namespace
}  // namespace qm
