/*
 * Serializes the monster table and works out what a battle asks of a monster: scaled stats, lost
 * health, power and drops. EnemyData nests its stats, metadata and crystal drop, and the methods
 * read or change those values in place.
 */
#include "data/records/battle/enemy_data.h"

#include <algorithm>

#include "data/records/power.h"
#include "engine/serial/schema.h"

namespace qm {

void EnemyStats::Describe(Schema<EnemyStats>& schema) {
  schema.Field("HP", &EnemyStats::currentHP)
      .Field("MaxHP", &EnemyStats::maximumHP)
      .Field("ATK", &EnemyStats::atkDmg)
      .Field("AS", &EnemyStats::atkSpeed)
      .Field("DEF", &EnemyStats::defense)
      .Field("FR", &EnemyStats::farmRate)
      .Field("MS", &EnemyStats::moveSpeed)
      .Field("RANGE", &EnemyStats::atkRange);
}

void EnemyMetaData::Describe(Schema<EnemyMetaData>& schema) {
  schema.Field("waves", &EnemyMetaData::waves)
      .Field("times", &EnemyMetaData::times)
      .Field("skill", &EnemyMetaData::skill)
      .Field("rewards", &EnemyMetaData::rewards);
}

void EnemyCrystalDrop::Describe(Schema<EnemyCrystalDrop>& schema) {
  schema.Field("shard", &EnemyCrystalDrop::shard)
      .Field("crystal", &EnemyCrystalDrop::crystal)
      .Field("holycrystal", &EnemyCrystalDrop::holycrystal);
}

void EnemyData::Describe(Schema<EnemyData>& schema) {
  schema.Field("monsterId", &EnemyData::monsterId)
      .Field("name", &EnemyData::name)
      .Field("stats", &EnemyData::stats)
      .Field("meta_data", &EnemyData::metaData)
      .Field("skinId", &EnemyData::skinId)
      .Field("drop", &EnemyData::drop)
      .Field("isLive", &EnemyData::isLive)
      .Field("isBoss", &EnemyData::isBoss);
}

void EnemyDatas::Describe(Schema<EnemyDatas>& schema) { schema.Field("enemies", &EnemyDatas::enemies); }

void EnemyStats::ScaleStats(float scaleRate) {
  // Current and maximum health take the same factor, so their ratio holds: 150 of 200 at a rate of
  // 1.5 becomes 225 of 300. The loop works through pointers, so calling it twice scales twice.
  for (float* stat : {&defense, &atkDmg, &maximumHP, &currentHP}) *stat *= scaleRate;
}

// A hit of 50 on 30 health leaves 0, not -20. maximumHP is untouched.
void EnemyStats::MinusHp(int hp) { currentHP = std::max(currentHP - static_cast<float>(hp), 0.0f); }

int EnemyStats::GetEnemyPower() const {
  // Health enters as currentHP, not maximumHP, so a wounded enemy rates lower. Attack speed counts
  // squared: 10 damage at speed 2 adds 40.
  return WholePower(currentHP / 10 + Toughness(currentHP, defense) + atkDmg * atkSpeed * atkSpeed);
}

std::string EnemyData::GetBringCrystal() const {
  // Shards take precedence: a drop with both shards and crystals reports "Shard". A drop of
  // holycrystal alone gives the empty text.
  if (drop.shard > 0) return "Shard";
  return HasContainCrystal() ? "Crystal" : "";
}

bool EnemyData::HasContainRewardType(std::string_view type) const {
  // Only the type is compared, by exact text, so an entry with amount 0 still counts.
  return std::ranges::count(metaData.rewards, type, &TypeAmountData::type) > 0;
}

}  // namespace qm
