/*
 * Pure rules that turn level and player numbers into what the level screens show. None of them
 * keeps state, so a result depends on the arguments alone.
 */
#include "menu/levels/level_rules.h"

#include <algorithm>

#include "data/records/player/user_data.h"

namespace qm {

LevelStanding StandingOf(const UserData& user, int chapter, int level, int levelCount) {
  if (chapter < user.nextChapter) return {.hasUnlock = true, .isCurrentLevel = level == levelCount};
  return {.hasUnlock = level <= user.nextLevel, .isCurrentLevel = level == user.nextLevel};
}

float MapScrollX(int level, int cellCount) {
  constexpr int kFirstScrolledLevel = 7;
  constexpr int kFirstFarLevel = 80;
  constexpr int kLongMapCells = 100;
  const int start = cellCount == kLongMapCells ? 6810 : 3000;
  const int stride = level < kFirstFarLevel ? 120 : 135;
  // Levels 1 to 6 leave the map at its start. Level 25 counts 25 + 2 = 27 steps, so a map of 50
  // cells lies at 3000 - 27 * 120 = -240.
  const int steps = level < kFirstScrolledLevel ? 0 : std::min(level + level / 10, cellCount);
  return static_cast<float>(start - steps * stride);
}

std::optional<int> DropBoxIndex(int dropItemRate) {
  constexpr int kCommonAbove = 30;
  constexpr int kRareBelow = 6;
  if (dropItemRate <= 0) return std::nullopt;
  if (dropItemRate > kCommonAbove) return 0;
  return dropItemRate < kRareBelow ? 2 : 1;
}

bool IsBossId(int enemyId) {
  constexpr int kIdsPerChapter = 1000;
  constexpr int kFirstBoss = 18;
  return enemyId % kIdsPerChapter >= kFirstBoss;
}

bool IsOutmatched(int teamPower, int enemyPower) {
  constexpr float kSafeShare = 0.75f;
  // The comparison is strict: against an enemy power of 1000, a team of 749 is warned and one of
  // 750 is not.
  return static_cast<float>(enemyPower) * kSafeShare > static_cast<float>(teamPower);
}

}  // namespace qm
