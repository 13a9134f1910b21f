#pragma once

#include <string>
#include <vector>

#include "localserver/game/player.h"
#include "localserver/game/tables.h"

namespace qm::localserver {

/// A level as its chapter's curves make it: the same on every server and in every run.
struct Level {
  LevelId id;
  int gold = 0;
  int exp = 0;
  /// The power of a lineup that is a fair match.
  int power = 0;
  /// Scales the chapter's monsters up to this level.
  double monsterRate = 1;

  /// The orb box that a win may drop, and its chance in percent.
  std::string box;
  int boxChance = 0;

  std::vector<std::string> waves;
  std::vector<int> groupPauses;
  std::vector<int> wavePauses;
  const MonsterKind* boss = nullptr;

  /// The giants: the places in the order of spawning at which they may come, how many do, and what they drop.
  int specialPlaces = 0;
  int specials = 0;
  std::string specialReward;
};

/// Refuses the request when there is no such level.
Level MakeLevel(const Tables& tables, LevelId id);
LevelId LevelAfter(const Tables& tables, LevelId id);

Json LevelView(const Level& level);
Json MonsterView(const Tables& tables, int chapter, const MonsterKind& kind);

}  // namespace qm::localserver
