#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/game/player.h"
#include "localserver/game/tables.h"

namespace qm::localserver {

// The arena: four modes, each with seasons of its own, tickets, ratings and a crowd of invented players to meet.

inline constexpr std::array<std::string_view, 4> kArenaModes{"pvp_free", "pvp_rare", "pvp_mythic", "pvp_legend"};
/// Free tickets are topped up to this many at each midnight.
inline constexpr int kFreeTicketsPerDay = 5;
/// Matches in a season before the player has a rank.
inline constexpr int kRankedMatches = 3;

bool IsArenaMode(std::string_view name);
/// The one rarity that the mode admits; 0 for the free mode, which admits every plant.
int ArenaRarity(std::string_view mode);

struct ArenaSeason {
  std::string mode;
  int number = 0;
  /// Such as "pvp_free-12".
  std::string id;
  Time start = 0;
  /// When the season's rewards are paid out and the next season begins.
  Time end = 0;
  int totalPool = 0;
};

/// The season of the mode that runs at the time. Seasons last two weeks; each mode counts its own from its first.
ArenaSeason SeasonAt(std::string_view mode, Time now);
/// From 1 to the running season's number.
ArenaSeason SeasonNumbered(std::string_view mode, int number);

/// A share of a season's pool, paid out to the places from `first` to `first + players - 1` (counted from 0).
struct RewardTier {
  Text name;
  double pool = 0;
  int players = 0;
  int first = 0;
};
const std::vector<RewardTier>& RewardTiers();
/// What the place (counted from 0) earns at the end of the season; 0 beyond the last tier.
double TokensForPlace(const ArenaSeason& season, int top);

/// An invented player of one season of a mode.
struct Opponent {
  std::string id;
  std::string name;
  /// The skin id of the team's first plant.
  std::string avatar;
  int elo = kStartingRating;
  int wins = 0;
  int losses = 0;
  /// Plants of the plant table, of the mode's rarity, as strong as the rating has grown them.
  std::vector<Plant> team;
  /// What the team's plants wear: on each, a pet of its own class, with a skill.
  std::vector<Equipment> pets;
};

/// The season's invented players, the best first. The same season always gives the same crowd, and most of it stands
/// above a new player, whose place is therefore far down.
std::vector<Opponent> OpponentPool(const Tables& tables, const ArenaSeason& season);
/// The `count` players of the pool whose ratings lie nearest to `elo`, the nearest first.
std::vector<Opponent> OpponentsNear(const Tables& tables, const ArenaSeason& season, int elo, int count);
/// The place (counted from 0) that a rating takes among the season's invented players: those above it.
int PlaceOf(const Tables& tables, const ArenaSeason& season, int elo);

/// Hands out the day's free tickets and closes the standings of seasons that have ended into the history.
void CatchUpArena(const Tables& tables, Player& player, Time now);
/// The player's standing in the running season of the mode; a fresh one when the player has not played it.
ArenaStanding& StandingIn(Player& player, std::string_view mode, Time now);
/// The ticket that the mode's next match takes, a free one first in the free mode; null for no mode.
int* TicketsFor(ArenaTickets& tickets, std::string_view mode);
/// Takes a ticket of the mode. Refuses the request when there is none.
void SpendTicket(Player& player, std::string_view mode);
/// Adds bought or won tickets; the reward types are "pvpticket", "pvp_rare_ticket", "pvp_mythic_ticket" and
/// "pvp_legend_ticket". False for any other type.
bool AddTickets(Player& player, std::string_view rewardType, int count);

/// The rating's change after a match against a player of `opponentElo`, by the usual rule with a step of 32. A rating
/// never falls below 0.
int RatingChange(int elo, int opponentElo, bool won);
/// Applies the match to the standing, and gives its new rating.
int ChangeRating(ArenaStanding& standing, int opponentElo, bool won);

/// The name of the rank that the rating reaches, in the language; empty while the standing has too few matches.
std::string RankName(const ArenaStanding& standing, const std::string& language);
/// The rating at which the next step of the rank begins: the next hundred.
int NextRank(int elo);

/// The player's lineup for a mode, or the lane battle's for "pve". Refuses any other type.
Lineup& LineupFor(Player& player, std::string_view type);

}  // namespace qm::localserver
