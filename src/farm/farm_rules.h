#pragma once

#include <string>

namespace qm {

struct PlantData;

// The farm's arithmetic, as plain functions of the records.

/// The percent of water, and of growth time, that the plant's passive skill saves; 0 without a passive part.
float WaterUseTime(const PlantData& plant);
/// The percent that the plant's passive skill adds to its yield; 0 without a passive part.
float SkillFarmRate(const PlantData& plant);

/// Seconds from planting to harvest for a base growth time in seconds.
float GrowthSeconds(const PlantData& plant, int baseSeconds);

/// The harvest before the slots' bonus: the plant's farm rate raised by its skill.
float RawYield(const PlantData& plant);

/// How a harvest is made up, as the yield tooltip lists it.
struct YieldShares {
  int base = 0;
  int skill = 0;
  /// What the orbs add.
  int orbs = 0;
  int slots = 0;
};
YieldShares ShareOut(const PlantData& plant, int slotBonus);

/// "14 (8+6)": the whole yield, then the base farm rate and what comes on top of it, in the panels' colours.
std::string YieldText(int yield, float baseFarmRate);

/// What one cut of the growth time costs in tokens, by the plant's farm rate.
int CutPrice(float farmRate);

/// How much one cut of `percent` takes off a growth of that many seconds: "06m:00s", or "18s" under a minute.
std::string CutText(int percent, float growthSeconds);

}  // namespace qm
