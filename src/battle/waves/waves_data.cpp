/*
 * Parses wave texts into groups of enemy ids, then adds the waves up into totals for the level.
 */
#include "battle/waves/waves_data.h"

#include "data/level_data_controller.h"
#include "engine/base/text.h"

namespace qm {

EnemiesDictionary CountEnemies(std::span<const std::string> ids) {
  EnemiesDictionary counts;
  for (const std::string& id : ids) ++counts[id];
  return counts;
}

SmallWaveData::SmallWaveData(std::string_view wave) {
  std::vector<std::string> ids;
  for (const std::string& group : Split(wave, '_')) {
    // emplace_back returns the stored group, whose ids are then also copied into the flat list.
    // "1001-1001_1002" gives two groups, three ids and the counts 1001: 2 and 1002: 1.
    std::ranges::copy(enemiesArray.emplace_back(Split(group, '-')), std::back_inserter(ids));
  }
  dictionary = CountEnemies(ids);
  enemyCount = static_cast<int>(ids.size());
}

WavesData::WavesData(std::span<const std::string> waves) : smallWave(waves.begin(), waves.end()) {
  for (const SmallWaveData& wave : smallWave) {
    totalEnemy += wave.enemyCount;
    for (const std::string& id : std::views::join(wave.enemiesArray)) {
      // The count reaches 1 just once per id, so repeats are not listed again.
      if (++enemiesDictionary[id] == 1) enemyIds.push_back(id);
    }
  }
}

int WavesData::GetPowerLevelInWave() const {
  int power = 0;
  for (const auto& [id, count] : enemiesDictionary) {
    if (const auto monster = Levels().GetEnemyData(ParseInt(id).value_or(0))) {
      power += count * monster->stats.GetEnemyPower();
    }
  }
  return power;
}

}  // namespace qm
