#pragma once

#include "data/records/record_list.h"

namespace qm {

enum class BoosterTypeEnum { angrymode };

/// One booster of the lane battle.
struct BoosterData {
  static void Describe(Schema<BoosterData>& schema);

  std::string type;  ///< The name of a `BoosterTypeEnum`.
  /// Seconds for which it acts, and no leaves fall.
  float effectTime = 0;
  float cooldown = 0;
  float damagePercent = 0;
  int levelUnlock = 0;
  int chapterUnlock = 0;
  int leaf = 0;  ///< Its cost.
  bool hasUnlock = false;
};

/// How leaves fall in a lane battle, and what they buy.
struct BoosterDataConfig {
  static void Describe(Schema<BoosterDataConfig>& schema);

  int maxLeaf = 5;
  /// Seconds between two leaves as a battle begins.
  float leafFallTime = 5;
  /// Seconds before a full bar starts to lose leaves.
  float fullExistTime = 10;
  /// Each of the first `reduceLeafFallNum` kills shortens the interval by this much.
  float reduceLeafFallPercent = 10;
  int reduceLeafFallNum = 5;
  RecordList<BoosterData> boosters;
};

}  // namespace qm
