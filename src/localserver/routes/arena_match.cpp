// Finding an arena match and settling it.

#include "localserver/game/arena.h"
#include "localserver/game/growth.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

/// Opponents whose ratings lie nearest the player's, of which one is drawn.
constexpr int kNearestOpponents = 5;
constexpr int kMatchSeconds = 90;
/// The guided first match holds still while its lessons are read, and its clock runs on meanwhile: it lasts longer, so
/// that a player who reads at leisure still meets every lesson before the end.
constexpr int kGuidedMatchSeconds = 180;
constexpr int kWaveGapSeconds = 10;
/// Enemies in each of the three waves that repeat, for plants as strong as the chapter's monsters: plants that have
/// outgrown them meet more.
constexpr std::array kWaveSizes{3, 3, 4};
/// Monster kinds that a match draws from, and the three that brains buy, cheapest first.
constexpr int kMonsterKinds = 4;
constexpr int kQuota = 12;
constexpr std::array kBrainPrices{3, 4, 8};
/// A lineup's power is its plants' strength in these units.
constexpr double kPowerPerStrength = 100;
/// The arena's intro, which leads to the guided match, and the name of that match's rival.
constexpr int kArenaIntroTutorial = 110;
constexpr std::string_view kGuidedRival = "Bot";
/// The guided match is a first match, which the lesson's player should win: the rival is a beginner with two plants as
/// young as can be, and the waves are small.
constexpr int kGuidedRivalPlants = 2;
constexpr std::array kGuidedWaveSizes{2, 3, 3};
/// The brain that the lesson collects pays for the throw that it teaches next.
constexpr std::array kGuidedBrainPrices{1, 5, 8};

int MonsterIdOf(int chapter, const MonsterKind& kind) { return chapter * 1000 + kind.kind; }

/// The strength of the match's plants, both sides together: that of one plant, on average.
double StrengthOf(const Tables& tables, const std::vector<const Plant*>& plants) {
  double strength = 0;
  for (const Plant* plant : plants) strength += Strength(tables.growth, *plant);
  return plants.empty() ? 1 : strength / static_cast<double>(plants.size());
}

/// The match's monsters are those of the strongest chapter that its plants have outgrown: each chapter's monsters
/// are a fair fight for a lineup of the chapter's first strength.
int ChapterFor(const Tables& tables, double strength) {
  int chapter = 1;
  while (chapter < tables.ChapterCount()) {
    const Chapter& next = tables.GetChapter(chapter + 1);
    if (next.At(next.strength, 1) > strength) break;
    ++chapter;
  }
  return chapter;
}

/// The kinds that waves hold, in their order of appearance.
std::vector<const MonsterKind*> WaveKinds(const Tables& tables) {
  std::vector<const MonsterKind*> kinds;
  for (const MonsterKind& kind : tables.monsters) {
    if (kind.debut > 0 && !kind.IsBoss() && !kind.IsMiniBoss()) kinds.push_back(&kind);
  }
  std::ranges::stable_sort(kinds, {}, &MonsterKind::debut);
  return kinds;
}

/// The crowd's player as the rival of a guided match.
Opponent AsBeginner(Opponent opponent) {
  if (opponent.team.size() > kGuidedRivalPlants) opponent.team.resize(kGuidedRivalPlants);
  for (Plant& plant : opponent.team) {
    plant.star = plant.level = 1;
    plant.pet.clear();
  }
  opponent.pets.clear();
  return opponent;
}

int PowerOf(const Tables& tables, const std::vector<const Plant*>& team) {
  double strength = 0;
  for (const Plant* plant : team) strength += Strength(tables.growth, *plant);
  return static_cast<int>(strength * kPowerPerStrength);
}

/// The waves of a match whose plants have the strength, against the monsters of the chapter.
std::vector<int> WavesFor(const Tables& tables, double strength, int chapter) {
  const Chapter& monsters = tables.GetChapter(chapter);
  const double outgrown = std::max(1.0, strength / monsters.At(monsters.strength, 1));
  std::vector<int> waves;
  for (const int size : kWaveSizes) waves.push_back(static_cast<int>(std::lround(size * outgrown)));
  return waves;
}

Json LevelOf(PlayerCall& call, const std::string& matchId, int powerLevel, double strength, bool guided) {
  const int chapter = ChapterFor(call.tables, strength);
  std::vector<const MonsterKind*> kinds = WaveKinds(call.tables);
  Require(!kinds.empty(), "The arena has no monsters.");
  kinds.resize(std::min<std::size_t>(kinds.size(), kMonsterKinds));
  Json monster = Json::array();
  for (const MonsterKind* kind : kinds) {
    monster.push_back(
        {{"monsterId", MonsterIdOf(chapter, *kind)}, {"quantity", kQuota}, {"brain", 1}, {"type", "limit"}});
  }
  // The last kind never runs out, so that a long match keeps its waves.
  monster.back()["type"] = "unlimited";
  Json brains = Json::array();
  const auto& prices = guided ? kGuidedBrainPrices : kBrainPrices;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    const MonsterKind& kind = *kinds[std::min(i, kinds.size() - 1)];
    brains.push_back({{"monsterId", std::to_string(MonsterIdOf(chapter, kind))}, {"quantity", prices[i]}});
  }
  return {{"level", 1},
          {"powerLevel", powerLevel},
          {"monster", monster},
          {"braindata", brains},
          {"wave", guided ? std::vector<int>(kGuidedWaveSizes.begin(), kGuidedWaveSizes.end())
                          : WavesFor(call.tables, strength, chapter)},
          {"wavetime", {kWaveGapSeconds}},
          {"time", guided ? kGuidedMatchSeconds : kMatchSeconds},
          {"id", fmt::format("{}-level", matchId)},
          {"pvpId", matchId}};
}

/// Keeps the lineup and grants a match against an invented player near the player's rating. An ordinary match costs a
/// ticket of the lineup's mode; the guided first match is free, against a rival who goes by "Bot", and counts the
/// arena's intro as seen.
Json GrantMatch(PlayerCall& call, bool guided) {
  CatchUpArena(call.tables, call.player, call.now);
  const std::string mode = call.Field<std::string>("type");
  Require(IsArenaMode(mode), "There is no such arena.");
  StoreLineup(call, call.body, mode);
  Player& player = call.player;
  const Lineup& lineup = player.arena.lineups.at(mode);
  std::vector<const Plant*> team;
  for (const std::string& id : lineup.plants) {
    if (!id.empty() && player.GetPlant(id).IsAlive()) team.push_back(&player.GetPlant(id));
  }
  Require(!team.empty(), "The lineup needs a living plant.");
  if (!guided) SpendTicket(player, mode);

  const ArenaSeason season = SeasonAt(mode, call.now);
  const ArenaStanding& standing = StandingIn(player, mode, call.now);
  const std::vector<Opponent> near = OpponentsNear(call.tables, season, standing.elo, kNearestOpponents);
  Require(!near.empty(), "No opponent could be found.");
  const Opponent& drawn = call.dice.Pick(near);
  const Opponent opponent = guided ? AsBeginner(drawn) : drawn;
  const std::string matchId = player.NewId("pvp");
  player.arenaMatch = {
      .id = matchId, .mode = mode, .lineup = lineup, .opponent = opponent.id, .opponentElo = opponent.elo};
  std::vector<const Plant*> rivals;
  Json heros = Json::array();
  // The rival's plants are shown as its own, with the pets that they wear.
  PlayerCall rival{call, {.language = player.language, .plants = opponent.team, .pets = opponent.pets}};
  for (const Plant& plant : rival.player.plants) {
    rivals.push_back(&plant);
    heros.push_back(PlantView(rival, plant));
  }
  const Json competitor{{"name", guided ? std::string(kGuidedRival) : opponent.name},
                        {"avatar", opponent.avatar},
                        {"userId", opponent.id},
                        {"elo", opponent.elo},
                        {"heros", heros},
                        {"items", Json::array()},
                        {"powerLevel", PowerOf(call.tables, rivals)}};
  if (guided) player.tutorials.insert(kArenaIntroTutorial);
  std::vector<const Plant*> everyone = team;
  everyone.insert(everyone.end(), rivals.begin(), rivals.end());
  return {{"pvpId", matchId},
          {"competitor", competitor},
          {"matchInfo", LevelOf(call, matchId, PowerOf(call.tables, team), StrengthOf(call.tables, everyone), guided)}};
}

Json FindMatch(PlayerCall& call) { return GrantMatch(call, /*guided=*/false); }
Json FindMatchTutorial(PlayerCall& call) { return GrantMatch(call, /*guided=*/true); }

/// Settles the open match once; a forfeit comes with no plants. The plants keep their health: arena wounds heal.
Json SubmitResult(PlayerCall& call) {
  const Json result = ParseBody(call.cipher.Decrypt(call.Field<std::string>("encryptData")).value_or(""));
  const auto outcome = Field<std::string>(result, "result");
  Require(outcome == "win" || outcome == "lose", kMalformed);
  ArenaMatch& match = call.player.arenaMatch;
  Require(!match.id.empty() && match.id == Field<std::string>(result, "pvpId") && !match.settled,
          "This match is over.");
  Require(call.Field<std::string>("type") == match.mode, kMalformed);
  for (const Json& line : Field<std::vector<Json>>(result, "heros")) {
    Require(match.lineup.HasPlant(Field<std::string>(line, "id")), "This plant was not in the match.");
  }
  match.settled = true;

  const bool won = outcome == "win";
  ArenaStanding& standing = StandingIn(call.player, match.mode, call.now);
  const int before = standing.elo;
  const int elo = ChangeRating(standing, match.opponentElo, won);
  return {{"result", outcome}, {"competitorElo", std::max(0, match.opponentElo - (elo - before))}, {"elo", elo}};
}

}  // namespace

/// Counts an item used in the open match against what its lineup brought. The stored plant is left as it is.
void UseInArena(PlayerCall& call, const ItemKind& item) {
  ArenaMatch& match = call.player.arenaMatch;
  Require(call.Field<std::string>("pvpId") == match.id && !match.settled, "This match is over.");
  Require(match.lineup.HasPlant(call.Field<std::string>("heroId")), "This plant is not in the match.");
  Require(std::ranges::count(match.lineup.items, item.type) > 0, "This item was not taken into the match.");
  Require(++match.itemsUsed[item.type] <= item.limit, "No more of this item can be used in one match.");
}

void AddArenaMatchRoutes(Router& router) {
  router.Post("/api/pvp/findmatch", FindMatch);
  router.Post("/api/pvp/findmatchTutorial", FindMatchTutorial);
  router.Post("/api/pvp/submitResult", SubmitResult);
}

}  // namespace qm::localserver
