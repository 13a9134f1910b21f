#pragma once

#include <string_view>

namespace qm {

/// What the end of a match weighs.
struct MatchStanding {
  /// Each side's average health, in percent.
  float health1 = 0, health2 = 0;
  /// The match's power as the server set it, and the opponent's.
  int powerLevel = 0, competitorPowerLevel = 0;
  /// The server's setting; only its whole hundreds count.
  int powerLevelX = 0;
  int killed1 = 0, killed2 = 0;
};

/// "win" or "lose" for side 1. More health wins; on equal health the match's power decides, and where that falls short
/// of the opponent's by no more than the setting allows, the kills do, of which equal counts lose.
std::string_view DecideResult(const MatchStanding& standing);

}  // namespace qm
