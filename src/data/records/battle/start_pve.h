#pragma once

#include "data/records/battle/enemy_data.h"
#include "data/records/battle/level_data.h"
#include "data/records/player/strategic_data.h"

namespace qm {

/// Asks to start a lane battle.
struct StartPvEData {
  static void Describe(Schema<StartPvEData>& schema);

  int chapter = 0;
  int level = 0;
  StrategicData strategic;
};

/// The server's answer: all that the battle scene needs.
struct StartPvEResponseData {
  static void Describe(Schema<StartPvEResponseData>& schema);

  /// Multiplies the enemies' health, attack and defence. Never below 1.
  float MonsterPowerLevelRate() const;
  bool IsLevelBoss() const { return boss.monsterId > 0; }

  bool start = false;
  std::shared_ptr<LevelData> levelInfo = std::make_shared<LevelData>();
  int energy = 0;
  /// Which enemies, counted from 0 as they spawn, are special monsters.
  std::vector<int> specialMonsterIndexs;
  std::vector<std::string> specialMonsterRewards;
  std::string pveId;
  EnemyData boss;
  float monsterPowerLevelRate = 1;
};

}  // namespace qm
