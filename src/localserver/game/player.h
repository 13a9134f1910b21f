#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/base/calendar.h"
#include "localserver/base/json.h"
#include "localserver/game/daily_round.h"
#include "localserver/game/farm.h"
#include "localserver/game/neighbours.h"

namespace qm::localserver {

inline constexpr int kMaxEnergy = 60;
inline constexpr double kFullHealth = 100;

struct LevelId {
  auto operator<=>(const LevelId&) const = default;
  /// Such as "1-15".
  std::string Text() const;

  int chapter = 1;
  int level = 1;
  JSON_FIELDS(LevelId, chapter, level)
};

struct Plant {
  bool IsAlive() const { return health > 0; }
  void Revive();

  std::string id;
  std::string code;
  int rarity = 1;
  int star = 1;
  int level = 1;
  int exp = 0;
  /// Percent of the maximum.
  double health = kFullHealth;
  Time diedAt = 0;
  Time revivesAt = 0;
  /// Orb ids by slot, and the pet's id.
  std::vector<std::string> orbs;
  std::string pet;
  JSON_FIELDS(Plant, id, code, rarity, star, level, exp, health, diedAt, revivesAt, orbs, pet)
};

/// An orb or a pet.
struct Equipment {
  /// Bound to the player's wallet: it can be neither evolved nor fused.
  bool IsBound() const { return !nftId.empty(); }

  std::string id;
  std::string code;
  int rarity = 1;
  int star = 1;
  /// The token of a bound one; empty for the rest.
  std::string nftId;
  JSON_FIELDS(Equipment, id, code, rarity, star, nftId)
};

struct OrbBox {
  std::string id;
  std::string grade;
  JSON_FIELDS(OrbBox, id, grade)
};

/// Plant ids and item types by slot; the empty text marks an empty slot.
struct Lineup {
  bool HasPlant(std::string_view id) const { return !id.empty() && std::ranges::count(plants, id) > 0; }

  std::array<std::string, 4> plants;
  std::array<std::string, 3> items;
  JSON_FIELDS(Lineup, plants, items)
};

/// The battle last started. It stays after it is settled, for the offers that follow a win.
struct Battle {
  std::string id;
  LevelId level;
  Lineup lineup;
  std::map<std::string, int> itemsUsed;
  bool settled = false;
  int goldWon = 0;
  bool won = false;
  int cardsOpened = 0;
  JSON_FIELDS(Battle, id, level, lineup, itemsUsed, settled, goldWon, won, cardsOpened)
};

/// The player's tickets for the arena. A free ticket is spent before a bought one in the free mode.
struct ArenaTickets {
  int free = 0;
  int paid = 0;
  int rare = 0;
  int mythic = 0;
  int legend = 0;
  /// The day whose free tickets were handed out.
  Time freeDay = 0;
  JSON_FIELDS(ArenaTickets, free, paid, rare, mythic, legend, freeDay)
};

/// Where every arena season starts a player.
inline constexpr int kStartingRating = 1000;

/// The player's place in one arena mode's season.
struct ArenaStanding {
  int season = 0;
  int elo = kStartingRating;
  int wins = 0;
  int losses = 0;
  JSON_FIELDS(ArenaStanding, season, elo, wins, losses)
};

/// How a season ended for the player.
struct ArenaPastSeason {
  std::string mode;
  int season = 0;
  ArenaStanding standing;
  /// Counted from 0.
  int top = 0;
  double tokenReceived = 0;
  JSON_FIELDS(ArenaPastSeason, mode, season, standing, top, tokenReceived)
};

/// All that the arena keeps of a player; standings and lineups are by mode name.
struct Arena {
  ArenaTickets tickets;
  std::map<std::string, ArenaStanding> standings;
  std::map<std::string, Lineup> lineups;
  /// The oldest first.
  std::vector<ArenaPastSeason> history;
  JSON_FIELDS(Arena, tickets, standings, lineups, history)
};

/// The arena match last granted. It stays after it is settled, so that a second result is refused.
struct ArenaMatch {
  std::string id;
  std::string mode;
  Lineup lineup;
  std::string opponent;
  int opponentElo = 0;
  /// Uses of each item in the match, by type.
  std::map<std::string, int> itemsUsed;
  bool settled = false;
  JSON_FIELDS(ArenaMatch, id, mode, lineup, opponent, opponentElo, itemsUsed, settled)
};

/// One reward as the player's log keeps it.
struct LoggedReward {
  std::string id;
  /// What earned it, such as "battle".
  std::string activity;
  std::string type;
  int amount = 0;
  Time at = 0;
  JSON_FIELDS(LoggedReward, id, activity, type, amount, at)
};

/// All that one game server knows of one account. An operation that the player cannot afford refuses the request.
struct Player {
  /// Applies what time alone does: energy refills, plants revive and the day's quotas start afresh.
  void CatchUp(Time now);
  /// 0 when the energy is full.
  int SecondsToRefill(Time now) const;

  /// Takes "gold", "gem", "gmoxa" or "energy".
  void Charge(std::string_view currency, double amount);
  /// Takes gold, and what is short of it in gems.
  void ChargeGoldOrGems(int amount);
  void TakeItem(const std::string& type, int quantity = 1);

  Plant& GetPlant(std::string_view plantId);
  // These refuse the request for an id that the player does not own.
  Equipment& GetOrb(std::string_view orbId);
  Equipment& GetPet(std::string_view petId);
  bool HasCleared(LevelId level) const { return level < frontier; }
  /// An id such as "orb-104" that this player has not had before.
  std::string NewId(std::string_view kind);

  /// Kept by the database beside the state below.
  std::int64_t id = 0;
  std::int64_t accountId = 0;
  std::string email;

  std::string name = "sprout";
  std::string avatar = "101_1";
  std::string language = "en";
  int renames = 0;
  std::string linkedDevice;
  /// The blockchain wallet that the account is linked to; empty for most.
  std::string walletAddress;

  int gold = 0;
  int gem = 0;
  double gmoxa = 0;
  int energy = kMaxEnergy;
  /// When the refill step now running began.
  Time refillFrom = 0;
  Time doubleRewardUntil = 0;

  /// The first level not yet won; past the last chapter when all are.
  LevelId frontier;
  int wins = 0;
  int losses = 0;
  std::set<int> tutorials;
  bool hadTutorialGift = false;
  /// The fusion tutorial's free fusion has been made.
  bool hadTutorialFusion = false;
  std::set<std::string> claimedLevels;
  Lineup lineup;
  Battle battle;
  Arena arena;
  ArenaMatch arenaMatch;

  std::vector<Plant> plants;
  std::vector<Equipment> orbs;
  std::vector<Equipment> pets;
  std::vector<OrbBox> boxes;
  /// Quantities by reward type, such as "revival", "greenShard" and "chestB".
  std::map<std::string, int> items;
  std::map<std::string, int> crystals;
  std::map<std::string, int> chests;
  /// The farm's storage, such as "seed".
  std::map<std::string, int> farmItems;

  /// Adverts watched on `day`, by name.
  std::map<std::string, int> advertViews;
  Time day = 0;
  /// The digest of the id of the rewarded video that is playing.
  std::string advertViewing;
  int lastId = 200;
  /// The latest rewards, the oldest first.
  std::vector<LoggedReward> rewardLog;
  DailyRound round;
  Farm farm;
  Neighbourhood neighbourhood;

  JSON_FIELDS(Player, name, avatar, language, renames, linkedDevice, walletAddress, gold, gem, gmoxa, energy,
              refillFrom, doubleRewardUntil, frontier, wins, losses, tutorials, hadTutorialGift, hadTutorialFusion,
              claimedLevels, lineup, battle, arena, arenaMatch, plants, orbs, pets, boxes, items, crystals, chests,
              farmItems, advertViews, day, advertViewing, lastId, rewardLog, round, farm, neighbourhood)
};

/// 0 for a key that was never counted.
int CountOf(const std::map<std::string, int>& counts, const std::string& key);

}  // namespace qm::localserver
