#pragma once

#include <optional>

// The rules of the level screens.

namespace qm {

struct UserData;

/// How one level stands on its chapter's map.
struct LevelStanding {
  bool hasUnlock = false;
  bool isCurrentLevel = false;
  /// It was won in the battle that the player has just come from.
  bool isLastPassedLevel = false;
  bool hasPerformMission = false;
};

/// Whether the level is open and whether it is the current one, which in a finished chapter is the last.
LevelStanding StandingOf(const UserData& user, int chapter, int level, int levelCount);

/// Where the content of a map with that many cells lies when it is scrolled to the level.
float MapScrollX(int level, int cellCount);

/// Which of the three drop boxes a level shows, the commonest first; none when it drops nothing.
std::optional<int> DropBoxIndex(int dropItemRate);

bool IsBossId(int enemyId);

/// Whether the lineup is so much weaker than the level that the player is warned.
bool IsOutmatched(int teamPower, int enemyPower);

}  // namespace qm
