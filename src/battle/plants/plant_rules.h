#pragma once

#include "data/records/plants/plant_data.h"

namespace qm {

/// Draws whether a shot is critical, and gives what it then deals; 0 for a plain one.
int DrawCriticalDamage(const PlantStats& stats, int damage);
/// Draws whether the passive skill of the plant's pet lets a shot through the enemy's defence.
bool DrawIgnoreDefence(const PlantData& plant);
int BulletSpeed(float attackSpeed);

/// The health percentage of a plant that has that many health points.
float PercentOfHealth(const PlantStats& stats, float points);
/// That percentage of the maximum health, in whole points.
int HealthPoints(const PlantStats& stats, float percent);

}  // namespace qm
