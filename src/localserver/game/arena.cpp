#include "localserver/game/arena.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "localserver/base/dice.h"
#include "localserver/base/refusal.h"
#include "localserver/game/growth.h"

namespace qm::localserver {
namespace {

constexpr Time kSeasonLength = 2 * kWeek;
constexpr int kPoolSize = 150;
constexpr int kLowestRating = 850;
constexpr int kRatingSpread = 1750;
constexpr int kRatingStep = 32;
/// The rating above the lowest at which an invented player's plants have grown all that they can. Its players grow
/// their plants faster than they climb, so that the player meets teams as strong as a player's of that rating.
constexpr double kGrowthSpread = 3300;
constexpr size_t kTeamSize = 4;
/// The levels by which an invented player's plant may stand above or below what the rating has grown.
constexpr int kLevelsAstray = 3;

struct ModeRules {
  std::string_view name;
  int rarity;
  /// The Monday on which its first season began.
  Time firstSeason;
  int totalPool;
};

constexpr std::array<ModeRules, 4> kModeRules{{
    {"pvp_free", 0, 1'748'822'400, 5000},     // 2025-06-02
    {"pvp_rare", 3, 1'756'684'800, 10000},    // 2025-09-01
    {"pvp_mythic", 4, 1'767'571'200, 20000},  // 2026-01-05
    {"pvp_legend", 5, 1'772'409'600, 40000},  // 2026-03-02
}};

const ModeRules* RulesOf(std::string_view mode) {
  const auto rules = std::ranges::find(kModeRules, mode, &ModeRules::name);
  return rules == kModeRules.end() ? nullptr : &*rules;
}

const ModeRules& GetRules(std::string_view mode) {
  const ModeRules* rules = RulesOf(mode);
  Require(rules != nullptr, "There is no such arena.");
  return *rules;
}

/// Ranks by the rating at which they begin, with their names.
struct RankTier {
  int from;
  std::string_view en;
  std::string_view es;
};
constexpr std::array<RankTier, 6> kRankTiers{{
    {0, "Bronze", "Bronce"},
    {1200, "Silver", "Plata"},
    {1500, "Gold", "Oro"},
    {1800, "Platinum", "Platino"},
    {2100, "Diamond", "Diamante"},
    {2300, "Master", "Maestro"},
}};

constexpr std::array<std::string_view, 24> kFirstNames{
    "mossy", "quiet", "bold", "little", "wild",   "grey",  "early",  "late",   "lucky", "brisk", "sleepy", "sly",
    "merry", "stern", "tall", "swift",  "gentle", "rusty", "silver", "golden", "misty", "sunny", "thorny", "old"};
constexpr std::array<std::string_view, 24> kLastNames{
    "wren", "fern",   "badger", "rook", "hazel", "nettle", "otter", "bramble",  "sorrel",  "finch", "heron",   "clover",
    "vole", "linnet", "yarrow", "moth", "alder", "tansy",  "stoat", "marigold", "sparrow", "rowan", "burdock", "lark"};

/// How far an invented player of the rating has grown its plants, from 0 to 1.
double GrowthAt(int elo) { return std::clamp((elo - kLowestRating) / kGrowthSpread, 0.0, 1.0); }

/// The rarity that a free arena's player has reached at the growth, from 1 to 5 and in between; any other arena's is
/// its own.
double RarityAt(int modeRarity, double grown) { return modeRarity > 0 ? modeRarity : 1 + grown * 4; }

/// How strong an invented player's plants are at the growth: as a plant that has gained that share of all the levels,
/// of the rarity reached, so that neighbouring ratings meet neighbouring strengths.
double StrengthAt(const Growth& growth, double rarity, double grown) {
  const int lower = static_cast<int>(rarity);
  const int upper = std::min(lower + 1, static_cast<int>(growth.byRarity.size()));
  Plant typical{.rarity = lower};
  SetLevelsGained(typical, static_cast<int>(std::lround(grown * MostLevelsGained())));
  const double atLower = Strength(growth, typical);
  typical.rarity = upper;
  return std::lerp(atLower, Strength(growth, typical), rarity - lower);
}

/// A plant as strong as the rating has grown, give or take a few levels. Between two rarities the dice choose one,
/// and the plant has grown as far as makes up the difference.
Plant InventedPlant(const Growth& growth, const std::string& id, const std::string& code, int modeRarity, int elo,
                    Dice& dice) {
  const double grown = GrowthAt(elo);
  const double rarity = RarityAt(modeRarity, grown);
  Plant plant{.id = id, .code = code, .rarity = static_cast<int>(rarity)};
  if (dice.Below(100) < static_cast<int>((rarity - plant.rarity) * 100)) ++plant.rarity;
  const int levels = LevelsForStrength(growth, plant.rarity, StrengthAt(growth, rarity, grown)) +
                     dice.Below(2 * kLevelsAstray + 1) - kLevelsAstray;
  SetLevelsGained(plant, std::clamp(levels, 0, MostLevelsGained()));
  return plant;
}

/// A pet of the plant's own class, which raises its skill, with as many charges as the rating has grown stars.
std::optional<Equipment> InventedPet(const Tables& tables, const Plant& plant, double grown, Dice& dice) {
  const int classType = tables.plants.at(plant.code).classType;
  std::vector<std::string> fitting;
  for (const auto& [code, kind] : tables.pets) {
    if (kind.classType == classType) fitting.push_back(code);
  }
  if (fitting.empty()) return std::nullopt;
  return Equipment{.id = plant.id + "-pet",
                   .code = dice.Pick(fitting),
                   .rarity = plant.rarity,
                   .star = std::clamp(1 + static_cast<int>(std::lround(grown * 4)), 1, 5)};
}

/// Four plants of the plant table, as a player would field them: one of each class while the classes last, in an
/// order of the dice.
std::vector<std::string> TeamCodes(const Tables& tables, Dice& dice) {
  std::map<int, std::vector<std::string>> byClass;
  for (const auto& [code, kind] : tables.plants) byClass[kind.classType].push_back(code);
  std::vector<std::string> codes;
  while (codes.size() < kTeamSize && !byClass.empty()) {
    for (auto kind = byClass.begin(); kind != byClass.end() && codes.size() < kTeamSize;) {
      std::vector<std::string>& choices = kind->second;
      const auto chosen = choices.begin() + dice.Below(static_cast<int>(choices.size()));
      codes.push_back(*chosen);
      choices.erase(chosen);
      kind = choices.empty() ? byClass.erase(kind) : std::next(kind);
    }
  }
  for (size_t i = codes.size(); i > 1; --i) std::swap(codes[i - 1], codes[dice.Below(static_cast<int>(i))]);
  return codes;
}

Opponent InventedPlayer(const Tables& tables, const ArenaSeason& season, int rarity, int index, Dice& dice) {
  // Squaring a spread-out number puts most of the crowd low and leaves a thin top.
  const double spread = (index + 0.5) / kPoolSize;
  const int elo = kLowestRating + static_cast<int>(std::lround(kRatingSpread * spread * spread)) + dice.Below(41) - 20;
  const double climb = std::clamp(static_cast<double>(elo - kLowestRating) / kRatingSpread, 0.0, 1.0);

  Opponent opponent;
  opponent.id = fmt::format("bot-{}-{}", season.id, index);
  opponent.name = fmt::format("{} {}", kFirstNames.at(index % kFirstNames.size()),
                              kLastNames.at((index * 7 + season.number) % kLastNames.size()));
  opponent.elo = std::max(0, elo);
  const int played = 8 + dice.Below(40) + static_cast<int>(climb * 60);
  opponent.wins = static_cast<int>(played * (0.35 + 0.4 * climb));
  opponent.losses = played - opponent.wins;

  // The team comes from dice of its own, so that the crowd's ratings stand whatever its teams are.
  Dice teamDice(static_cast<std::uint64_t>(index), opponent.id);
  for (const std::string& code : TeamCodes(tables, teamDice)) {
    const std::string id = fmt::format("{}-{}", opponent.id, opponent.team.size() + 1);
    Plant plant = InventedPlant(tables.growth, id, code, rarity, elo, teamDice);
    if (std::optional<Equipment> pet = InventedPet(tables, plant, GrowthAt(elo), teamDice)) {
      plant.pet = pet->id;
      opponent.pets.push_back(*std::move(pet));
    }
    opponent.team.push_back(std::move(plant));
  }
  opponent.avatar = opponent.team.empty() ? "101_1" : SkinOf(opponent.team.front());
  return opponent;
}

/// A season written as 0 or less counts back from the running one, as the profiles write it.
int Resolved(int season, std::string_view mode, Time now) {
  const int running = SeasonAt(mode, now).number;
  return season > 0 ? season : std::max(1, running + season);
}

}  // namespace

bool IsArenaMode(std::string_view name) { return RulesOf(name) != nullptr; }

int ArenaRarity(std::string_view mode) { return GetRules(mode).rarity; }

ArenaSeason SeasonNumbered(std::string_view mode, int number) {
  const ModeRules& rules = GetRules(mode);
  Require(number >= 1, "There is no such season.");
  const Time start = rules.firstSeason + (number - 1) * kSeasonLength;
  return {.mode = std::string(mode),
          .number = number,
          .id = fmt::format("{}-{}", mode, number),
          .start = start,
          .end = start + kSeasonLength,
          .totalPool = rules.totalPool};
}

ArenaSeason SeasonAt(std::string_view mode, Time now) {
  const Time since = std::max<Time>(0, now - GetRules(mode).firstSeason);
  return SeasonNumbered(mode, static_cast<int>(since / kSeasonLength) + 1);
}

const std::vector<RewardTier>& RewardTiers() {
  static const std::vector<RewardTier> tiers{
      {{{"en", "Champion"}, {"es", "Campeón"}}, 20, 1, 0},
      {{{"en", "Top 2 - 3"}, {"es", "Puestos 2 - 3"}}, 15, 2, 1},
      {{{"en", "Top 4 - 10"}, {"es", "Puestos 4 - 10"}}, 20, 7, 3},
      {{{"en", "Top 11 - 50"}, {"es", "Puestos 11 - 50"}}, 25, 40, 10},
      {{{"en", "Top 51 - 100"}, {"es", "Puestos 51 - 100"}}, 20, 50, 50},
  };
  return tiers;
}

double TokensForPlace(const ArenaSeason& season, int top) {
  for (const RewardTier& tier : RewardTiers()) {
    if (top >= tier.first && top < tier.first + tier.players) return season.totalPool * tier.pool / 100 / tier.players;
  }
  return 0;
}

std::vector<Opponent> OpponentPool(const Tables& tables, const ArenaSeason& season) {
  const int rarity = ArenaRarity(season.mode);
  Dice dice(static_cast<std::uint64_t>(season.number), season.mode);
  std::vector<Opponent> pool;
  pool.reserve(kPoolSize);
  for (int index = 0; index < kPoolSize; ++index) pool.push_back(InventedPlayer(tables, season, rarity, index, dice));
  std::ranges::stable_sort(pool, std::ranges::greater{}, &Opponent::elo);
  return pool;
}

std::vector<Opponent> OpponentsNear(const Tables& tables, const ArenaSeason& season, int elo, int count) {
  std::vector<Opponent> pool = OpponentPool(tables, season);
  std::ranges::stable_sort(pool, {}, [&](const Opponent& opponent) { return std::abs(opponent.elo - elo); });
  pool.resize(std::min<std::size_t>(pool.size(), static_cast<std::size_t>(std::max(0, count))));
  return pool;
}

int PlaceOf(const Tables& tables, const ArenaSeason& season, int elo) {
  const std::vector<Opponent> pool = OpponentPool(tables, season);
  return static_cast<int>(std::ranges::count_if(pool, [&](const Opponent& opponent) { return opponent.elo > elo; }));
}

void CatchUpArena(const Tables& tables, Player& player, Time now) {
  Arena& arena = player.arena;
  if (arena.tickets.freeDay != now / kDay) {
    arena.tickets.freeDay = now / kDay;
    arena.tickets.free = std::max(arena.tickets.free, kFreeTicketsPerDay);
  }
  for (ArenaPastSeason& past : arena.history) {
    if (past.season > 0 || !IsArenaMode(past.mode)) continue;
    // As the profiles write a season: its place and reward are worked out here.
    const ArenaSeason ended = SeasonNumbered(past.mode, Resolved(past.season, past.mode, now));
    past.season = ended.number;
    past.top = PlaceOf(tables, ended, past.standing.elo);
    const ArenaStanding& standing = past.standing;
    past.tokenReceived = standing.wins + standing.losses >= kRankedMatches ? TokensForPlace(ended, past.top) : 0;
  }

  for (auto& [mode, standing] : arena.standings) {
    if (!IsArenaMode(mode)) continue;
    const ArenaSeason running = SeasonAt(mode, now);
    if (standing.season <= 0) standing.season = Resolved(standing.season, mode, now);
    if (standing.season >= running.number) continue;

    const ArenaSeason ended = SeasonNumbered(mode, standing.season);
    ArenaPastSeason past{.mode = mode, .season = ended.number, .standing = standing};
    past.top = PlaceOf(tables, ended, standing.elo);
    // Only a ranked player is paid.
    if (standing.wins + standing.losses >= kRankedMatches) past.tokenReceived = TokensForPlace(ended, past.top);
    player.gmoxa += past.tokenReceived;
    arena.history.push_back(past);
    standing = {.season = running.number};
  }
}

ArenaStanding& StandingIn(Player& player, std::string_view mode, Time now) {
  const int running = SeasonAt(mode, now).number;
  const auto [standing, added] = player.arena.standings.try_emplace(std::string(mode));
  if (added || standing->second.season <= 0) standing->second.season = Resolved(standing->second.season, mode, now);
  if (standing->second.season < running) standing->second = {.season = running};
  return standing->second;
}

int* TicketsFor(ArenaTickets& tickets, std::string_view mode) {
  if (mode == "pvp_free") return tickets.free > 0 ? &tickets.free : &tickets.paid;
  if (mode == "pvp_rare") return &tickets.rare;
  if (mode == "pvp_mythic") return &tickets.mythic;
  if (mode == "pvp_legend") return &tickets.legend;
  return nullptr;
}

void SpendTicket(Player& player, std::string_view mode) {
  int* held = TicketsFor(player.arena.tickets, mode);
  Require(held != nullptr, "There is no such arena.");
  Require(*held > 0, "You have no ticket for this arena.");
  --*held;
}

bool AddTickets(Player& player, std::string_view rewardType, int count) {
  ArenaTickets& tickets = player.arena.tickets;
  int* held = rewardType == "pvpticket"           ? &tickets.paid
              : rewardType == "pvp_rare_ticket"   ? &tickets.rare
              : rewardType == "pvp_mythic_ticket" ? &tickets.mythic
              : rewardType == "pvp_legend_ticket" ? &tickets.legend
                                                  : nullptr;
  if (held) *held += count;
  return held != nullptr;
}

int RatingChange(int elo, int opponentElo, bool won) {
  const double expected = 1 / (1 + std::pow(10.0, (opponentElo - elo) / 400.0));
  const int change = static_cast<int>(std::lround(kRatingStep * ((won ? 1.0 : 0.0) - expected)));
  return std::max(change, -elo);
}

int ChangeRating(ArenaStanding& standing, int opponentElo, bool won) {
  standing.elo += RatingChange(standing.elo, opponentElo, won);
  ++(won ? standing.wins : standing.losses);
  return standing.elo;
}

std::string RankName(const ArenaStanding& standing, const std::string& language) {
  if (standing.wins + standing.losses < kRankedMatches) return {};
  const auto tier = std::ranges::find_if(kRankTiers.rbegin(), kRankTiers.rend(),
                                         [&](const RankTier& rank) { return standing.elo >= rank.from; });
  return std::string(language == "es" ? tier->es : tier->en);
}

int NextRank(int elo) { return (std::max(0, elo) / 100 + 1) * 100; }

Lineup& LineupFor(Player& player, std::string_view type) {
  if (type == "pve") return player.lineup;
  Require(IsArenaMode(type), "There is no such arena.");
  return player.arena.lineups[std::string(type)];
}

}  // namespace qm::localserver
