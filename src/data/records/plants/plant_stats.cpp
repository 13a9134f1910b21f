/*
 * Binds a plant's numbers to their serialized keys, keeps its health as a percentage and sums up
 * its strength in one figure. The received health goes to `receivedHp` first, and AfterRead
 * derives the clamped percentage from it.
 */
#include "data/records/plants/plant_stats.h"

#include <algorithm>

#include "data/records/power.h"
#include "engine/serial/schema.h"

namespace qm {

void PlantStats::Describe(Schema<PlantStats>& schema) {
  schema.Field("MaxHP", &PlantStats::maxiumHP)
      .Field("ATK", &PlantStats::atkDamage)
      .Field("AS", &PlantStats::atkSpeed)
      .Field("DEF", &PlantStats::defense)
      .Field("FR", &PlantStats::farmRate)
      .Field("MR", &PlantStats::manaRegen)
      .Field("MANA", &PlantStats::mana)
      .Field("evationRate", &PlantStats::evationRate)
      .Field("hpRegen", &PlantStats::hpRegen)
      .Field("lifestealPercent", &PlantStats::lifestealPercent)
      .Field("lifestealRate", &PlantStats::lifestealRate)
      .Field("criticalDmg", &PlantStats::criticalDmg)
      .Field("criticalRate", &PlantStats::criticalRate)
      .Field("waterUsetime", &PlantStats::waterUsetime)
      .Field("HP", &PlantStats::receivedHp)
      .AfterRead(&PlantStats::AfterRead);
}

float PlantStats::PercentHp() const { return percentHp; }

// Anything not above 0 becomes 0, and 130 becomes 100.
void PlantStats::SetPercentHp(float percent) { percentHp = percent > 0 ? std::min(percent, 100.0f) : 0; }

// Follows `maxiumHP`: at 50 percent, raising the maximum from 1200 to 1400 lifts the result from
// 600 to 700.
float PlantStats::CurrentHP() const { return percentHp / 100 * static_cast<float>(maxiumHP); }

int PlantStats::GetPower() const {
  // Integer division drops the remainder: 1259 gives 125.
  const int wholeTenth = maxiumHP / 10;
  // Attack speed counts twice: 100 damage at speed 1.5 gives 225.
  const float attack = atkSpeed * static_cast<float>(atkDamage) * atkSpeed;
  return WholePower(Toughness(static_cast<float>(maxiumHP), defense) + static_cast<float>(wholeTenth) + attack);
}

}  // namespace qm
