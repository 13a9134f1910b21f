/*
 * Works out critical hits, ignored defence, bullet speed and conversions between health points and
 * percent; only the two draws involve chance.
 */
#include "battle/plants/plant_rules.h"

#include <cmath>

#include "battle/combat/damage_rules.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr float kBulletSpeedPerAttackSpeed = 10;

}  // namespace

int DrawCriticalDamage(const PlantStats& stats, int damage) {
  // Truncated: 10 damage at a `criticalDmg` of 1.55 gives 15.
  return RollPercent(stats.criticalRate) ? static_cast<int>(stats.criticalDmg * static_cast<float>(damage)) : 0;
}

bool DrawIgnoreDefence(const PlantData& plant) {
  if (!plant.pet) Log::Debug("No pet");
  return RollPercent(plant.pet ? plant.pet->skill.passive.ignoredef : 0);
}

int BulletSpeed(float attackSpeed) { return static_cast<int>(attackSpeed * kBulletSpeedPerAttackSpeed); }

float PercentOfHealth(const PlantStats& stats, float points) {
  // A maximum of 0 gives 0 instead of a division by zero.
  return stats.maxiumHP > 0 ? points / static_cast<float>(stats.maxiumHP) * 100 : 0;
}

int HealthPoints(const PlantStats& stats, float percent) {
  // Rounded to nearest: 33 percent of 50 is 16.5, so 17.
  return static_cast<int>(std::lround(percent * static_cast<float>(stats.maxiumHP) / 100));
}

}  // namespace qm
