#pragma once

#include "data/records/battle/boss_skill_data.h"
#include "data/records/items/rewards.h"

namespace qm {

struct EnemyStats {
  static void Describe(Schema<EnemyStats>& schema);

  /// Scales health, attack and defence; speeds and range stay.
  void ScaleStats(float scaleRate);
  /// Health never falls below 0.
  void MinusHp(int hp);
  int GetEnemyPower() const;

  float currentHP = 0;
  float maximumHP = 0;
  float atkDmg = 0;
  float atkSpeed = 0;
  float defense = 0;
  float farmRate = 0;
  float moveSpeed = 0;
  float atkRange = 0;
};

struct EnemyMetaData {
  static void Describe(Schema<EnemyMetaData>& schema);

  /// A boss's minions: one wave for each health mark.
  std::vector<std::string> waves;
  std::vector<int> times;
  BossSkillData skill;
  /// What it can drop as a special monster.
  std::vector<TypeAmountData> rewards;
};

struct EnemyCrystalDrop {
  static void Describe(Schema<EnemyCrystalDrop>& schema);

  int shard = 0;
  int crystal = 0;
  int holycrystal = 0;
};

/// One kind of monster. It holds only values, so an enemy takes a plain copy and leaves the table as it was.
struct EnemyData {
  static void Describe(Schema<EnemyData>& schema);

  bool HasContainCrystal() const { return drop.crystal > 0; }
  /// "Shard", "Crystal" or the empty text.
  std::string GetBringCrystal() const;
  bool HasContainRewardType(std::string_view type) const;

  int monsterId = 0;
  std::string name;
  EnemyStats stats;
  EnemyMetaData metaData;
  std::string skinId;
  EnemyCrystalDrop drop;
  bool isLive = true;
  bool isBoss = false;
};

/// The content of the local monster file.
struct EnemyDatas {
  static void Describe(Schema<EnemyDatas>& schema);

  RecordList<EnemyData> enemies;
};

}  // namespace qm
