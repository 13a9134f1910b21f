/*
 * Keeps a player's weekly and daily counters by swapping in a fresh record when one is touched in
 * a new period, so counts of the old period vanish.
 */
#include "localserver/game/daily_round.h"

namespace qm::localserver {

Season& CurrentSeason(DailyRound& round, Time now) {
  if (round.season.start != WeekStart(now)) round.season = {.start = WeekStart(now)};
  return round.season;
}

Ladder& CurrentLadder(DailyRound& round, Time now) {
  if (round.ladder.day != now / kDay) round.ladder = {.day = now / kDay};
  return round.ladder;
}

void CountForMissions(DailyRound& round, Time now, const std::string& what, int times) {
  CurrentSeason(round, now).counts[what] += times;
}

}  // namespace qm::localserver
