/*
 * Serializes the request that starts a lane battle and the answer to it, and bounds the power rate
 * from below. The answer embeds the boss as a whole EnemyData.
 */
#include "data/records/battle/start_pve.h"

#include <algorithm>

#include "engine/serial/schema.h"

namespace qm {

void StartPvEData::Describe(Schema<StartPvEData>& schema) {
  schema.Field("chapter", &StartPvEData::chapter)
      .Field("level", &StartPvEData::level)
      .Field("strategic", &StartPvEData::strategic);
}

void StartPvEResponseData::Describe(Schema<StartPvEResponseData>& schema) {
  schema.Field("start", &StartPvEResponseData::start)
      .Field("levelInfo", &StartPvEResponseData::levelInfo)
      .Field("energy", &StartPvEResponseData::energy)
      .Field("specialMonsterIndexs", &StartPvEResponseData::specialMonsterIndexs)
      .Field("specialMonsterRewards", &StartPvEResponseData::specialMonsterRewards)
      .Field("pveId", &StartPvEResponseData::pveId)
      .Field("boss", &StartPvEResponseData::boss)
      .Field("monsterPowerLevelRate", &StartPvEResponseData::monsterPowerLevelRate);
}

float StartPvEResponseData::MonsterPowerLevelRate() const { return std::max(monsterPowerLevelRate, 1.0f); }

}  // namespace qm
