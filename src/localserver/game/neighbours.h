#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/base/dice.h"
#include "localserver/game/farm.h"
#include "localserver/game/farm_market.h"

namespace qm::localserver {

// The invented players who live round the player's farm: the wheel sends the player to raid them, and now and then
// they raid the player's farm in turn.

/// One bed of a neighbour's farm, under one of the statuses that the player's own beds have.
struct NeighbourBed {
  bool IsGrowing() const { return status == "farming" || status == "harvest"; }

  std::string status = "active";
  /// The skin of the plant on it, such as "104_2"; empty when nothing grows.
  std::string skin;
  int stolen = 0;
  JSON_FIELDS(NeighbourBed, status, skin, stolen)
};

struct Neighbour {
  std::string id;
  std::string name;
  std::string avatar;
  int shield = 0;
  std::vector<NeighbourBed> beds;
  /// When the neighbour last tended the farm; 0 for a farm that came prepared, which counts from its first visit.
  Time tendedAt = 0;
  JSON_FIELDS(Neighbour, id, name, avatar, shield, beds, tendedAt)
};

/// The raid that the last spin won, on one of the neighbours that it offered. The first raid action spends it.
struct WonRaid {
  bool Allows(std::string_view raidKind, std::string_view userId) const;

  /// "steal" or "attack"; empty when no raid is owed.
  std::string kind;
  std::vector<std::string> targets;
  JSON_FIELDS(WonRaid, kind, targets)
};

struct Neighbourhood {
  Neighbour* Find(std::string_view id);

  std::vector<Neighbour> neighbours;
  WonRaid raid;
  /// Until when the neighbours' raids on the player have been settled; 0 before the first visit.
  Time raidsSettledAt = 0;
  /// The raid kinds whose guided first raid has been made.
  std::set<std::string> guided;
  /// Outcomes that the wheel gives, in order, before it draws any: for prepared accounts.
  std::vector<std::string> spinPlan;
  JSON_FIELDS(Neighbourhood, neighbours, raid, raidsSettledAt, guided, spinPlan)
};

inline constexpr int kNeighbourBeds = 6;
/// A neighbour tends the farm again after this long: plants grow and are harvested, and a shield may be bought.
inline constexpr Time kTendSeconds = 8 * 3600;
/// How often a bed can be stolen from before its owner notices.
inline constexpr int kMostThefts = 2;

/// The log's line of that kind in every language, filled with a neighbour's name and up to two numbers.
Text Say(const FarmLogLines& lines, std::string_view kind, std::string_view name, int first = 0, int second = 0);

/// Moves in the neighbours on first use, and lets each tend the farm once it is due.
void TendNeighbours(Neighbourhood& neighbourhood, Dice& dice, Time now);

/// Neighbours who raided the player's farm since the last settlement: each bursts a shield, spoils or picks from a
/// growing plant, or takes some water, and writes what they did into the farm's log. At most one raid a quarter of a
/// day, and only so many at once, so that a player who stays away loses little.
void SettleRaidsOnPlayer(Neighbourhood& neighbourhood, Farm& farm, Dice& dice, Time now, const FarmLogLines& lines);

}  // namespace qm::localserver
