#pragma once

#include "data/records/record_list.h"

namespace qm {

/// The card that a winner may open for gold.
struct BonusReward {
  static void Describe(Schema<BonusReward>& schema);

  int cost = 0;
  std::string type;
  int value = 0;
};

/// One level of a chapter.
struct LevelData {
  static void Describe(Schema<LevelData>& schema);

  int chapter = 0;
  int level = 0;
  int expReward = 0;
  int goldReward = 0;
  int dropType = 0;
  int powerLevel = 0;
  int dropItemRate = 0;
  std::vector<std::string> waves;
  /// For each wave, the seconds between two of its groups.
  std::vector<int> monsterTime;
  /// For each wave, the seconds before it starts.
  std::vector<int> waveTime;
  int specialMonster = 0;
  BonusReward bonusReward;

 private:
  /// Gives every wave its two times, whatever the server sent.
  void AfterRead();
};

}  // namespace qm
