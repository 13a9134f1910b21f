#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace qm {

/// How often each enemy id occurs.
using EnemiesDictionary = std::map<std::string, int>;
EnemiesDictionary CountEnemies(std::span<const std::string> ids);

/// One wave, read from a text such as "1001-1001_1002": "_" parts the groups, and "-" the enemies of a group.
struct SmallWaveData {
  SmallWaveData() = default;
  explicit SmallWaveData(std::string_view wave);

  int TotalEnemyInSmallWave() const { return enemyCount; }

  /// The ids of each group.
  std::vector<std::vector<std::string>> enemiesArray;
  EnemiesDictionary dictionary;
  int enemyCount = 0;
};

/// All waves of a level.
struct WavesData {
  explicit WavesData(std::span<const std::string> waves);

  int TotalEnemyInWave() const { return totalEnemy; }
  /// The power of all its enemies together. One that the monster table lacks adds nothing.
  int GetPowerLevelInWave() const;

  std::vector<SmallWaveData> smallWave;
  EnemiesDictionary enemiesDictionary;
  /// The keys of `enemiesDictionary`, in the order of their first appearance.
  std::vector<std::string> enemyIds;
  int totalEnemy = 0;
};

}  // namespace qm
