/*
 * Decides a match for side 1 by comparing health, then power, then kills, where each later test is
 * reached only if the earlier ones have not settled it.
 */
#include "arena/match/end_rule.h"

#include <cmath>

namespace qm {
namespace {

constexpr std::string_view kWin = "win", kLose = "lose";
constexpr int kPowerLevelXUnit = 100;

}  // namespace

std::string_view DecideResult(const MatchStanding& standing) {
  if (std::isnan(standing.health1) || std::isnan(standing.health2)) return kLose;
  if (standing.health1 != standing.health2) return standing.health1 > standing.health2 ? kWin : kLose;
  const int power = standing.powerLevel, rival = standing.competitorPowerLevel;
  if (power >= rival) return kWin;
  // Integer division drops the remainder: 99 gives 0 and 250 gives 2.
  const int factor = standing.powerLevelX / kPowerLevelXUnit;
  if (power >= rival * factor) return standing.killed1 > standing.killed2 ? kWin : kLose;
  return kLose;
}

}  // namespace qm
