/*
 * Works out growth times, yields and the price of a cut from a plant's numbers, and writes the
 * texts for them. The functions keep no state between calls.
 */
#include "farm/farm_rules.h"

#include <fmt/format.h>

#include <cmath>

#include "core/tool_helper.h"
#include "data/records/plants/plant_data.h"

namespace qm {
namespace {

struct CutStep {
  float upTo;
  int price;
};

// Must stay in rising order of upTo, since CutPrice takes the first row that fits: a rate of 10
// costs 30, 10.5 costs 60, and 51 falls through to 180.
constexpr CutStep kCutSteps[] = {{10, 30}, {20, 60}, {30, 90}, {50, 150}};
constexpr int kTopCutPrice = 180;

int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

float WaterUseTime(const PlantData& plant) { return plant.skill.passive ? plant.skill.passive->waterUsetime : 0; }

float SkillFarmRate(const PlantData& plant) { return plant.skill.passive ? plant.skill.passive->farmRate : 0; }

float GrowthSeconds(const PlantData& plant, int baseSeconds) {
  const float saving = WaterUseTime(plant);
  const auto base = static_cast<float>(baseSeconds);
  // A base of 600 seconds with a saving of 25 gives 450.
  return saving == 0 ? base : base * (1 - saving / 100);
}

float RawYield(const PlantData& plant) { return plant.stats.farmRate * (1 + SkillFarmRate(plant) / 100); }

YieldShares ShareOut(const PlantData& plant, int slotBonus) {
  const float current = plant.stats.farmRate;
  // The shares are rounded one by one, so their sum can differ from the rounded whole: a base of
  // 8.4 in a rate of 12.8 gives 8 and 4, not 13.
  return {.base = Nearest(plant.baseStats.farmRate),
          .skill = Nearest(current * SkillFarmRate(plant) / 100),
          .orbs = Nearest(current - plant.baseStats.farmRate),
          .slots = slotBonus};
}

std::string YieldText(int yield, float baseFarmRate) {
  return fmt::format("{}<color=#FFFFFF> ({}</color><color=#AAFF4C>+{}</color><color=#FFFFFF>)</color>", yield,
                     baseFarmRate, static_cast<float>(yield) - baseFarmRate);
}

int CutPrice(float farmRate) {
  for (const auto& [upTo, price] : kCutSteps) {
    if (farmRate <= upTo) return price;
  }
  return kTopCutPrice;
}

// A cut of an hour or more also names its hours.
std::string CutText(int percent, float growthSeconds) {
  const float cut = static_cast<float>(percent) * growthSeconds / 100;
  const int hours = ToolHelper::GetHours(cut);
  const int minutes = ToolHelper::GetMinutes(cut);
  const int seconds = ToolHelper::GetSeconds(cut);
  if (hours != 0) return fmt::format("{:02}h:{:02}m:{:02}s", hours, minutes, seconds);
  if (minutes != 0) return fmt::format("{:02}m:{:02}s", minutes, seconds);
  return fmt::format("{:02}s", seconds);
}

}  // namespace qm
