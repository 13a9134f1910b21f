/*
 * Serializes levels and their bonus cards, and evens out the wave timings. LevelData registers
 * AfterRead with its schema, and that hook relies on waves, monsterTime and waveTime being filled
 * already.
 */
#include "data/records/battle/level_data.h"

#include <algorithm>

#include "engine/serial/schema.h"

namespace qm {

void BonusReward::Describe(Schema<BonusReward>& schema) {
  schema.Field("cost", &BonusReward::cost).Field("type", &BonusReward::type).Field("value", &BonusReward::value);
}

void LevelData::Describe(Schema<LevelData>& schema) {
  schema.Field("chapter", &LevelData::chapter)
      .Field("level", &LevelData::level)
      .Field("expReward", &LevelData::expReward)
      .Field("goldReward", &LevelData::goldReward)
      .Field("dropType", &LevelData::dropType)
      .Field("powerLevel", &LevelData::powerLevel)
      .Field("dropItemRate", &LevelData::dropItemRate)
      .Field("waves", &LevelData::waves)
      .Field("monsterTime", &LevelData::monsterTime)
      .Field("waveTime", &LevelData::waveTime)
      .Field("specialMonster", &LevelData::specialMonster)
      .Field("bonusReward", &LevelData::bonusReward)
      .AfterRead(&LevelData::AfterRead);
}

void LevelData::AfterRead() {
  // Missing times are filled with 0, so an index into waves is valid in both lists: three waves
  // with times {5} give {5, 0, 0}. The maximum keeps surplus times instead of cutting them off.
  for (std::vector<int>* times : {&monsterTime, &waveTime}) times->resize(std::max(times->size(), waves.size()));
}

}  // namespace qm
