/*
 * Works out which campaign level the map shows after a battle, held within the player's progress.
 */
#include "menu/shell/map_position.h"

#include <algorithm>

#include "data/game_client_database.h"

namespace qm {
namespace {

constexpr int kLastChapter = 4;

MapPosition NextUpTo(MapPosition played, int lastLevel) {
  return {played.chapter, std::max(0, std::min(played.level + 1, lastLevel))};
}

}  // namespace

MapPosition Frontier() { return {User().nextChapter, User().nextLevel}; }

// With the frontier at chapter 2, level 5, playing 2-4 or losing 2-5 gives 2-5, while playing the
// last level of chapter 1 gives 2-1.
MapPosition LandingPosition(MapPosition played, MapPosition frontier, int levelCount) {
  if (played.chapter >= frontier.chapter) return NextUpTo(played, frontier.level);
  if (played.chapter < kLastChapter && played.level >= levelCount) return {played.chapter + 1, 1};
  return {played.chapter, played.level + 1};
}

MapPosition NextPositionInChapter(MapPosition played, MapPosition frontier, int levelCount) {
  return NextUpTo(played, played.chapter < frontier.chapter ? levelCount : frontier.level);
}

}  // namespace qm
