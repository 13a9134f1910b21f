// The lineup, and the start and the settlement of a lane battle.

#include "localserver/game/arena.h"
#include "localserver/game/growth.h"
#include "localserver/game/levels.h"
#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

// Runs a lane battle in two requests and keeps the state between them in the player's battle
// record. Start stores the lineup, checks the level, takes energy and writes a fresh record; End
// accepts a result only if it names that record, and only once. A result first passes through
// KeepWounds, whose set of fighters Win then uses to share out experience. Gold, drops and orbs
// are worked out here from the level tables and dice, while the client reports just the outcome
// and the health.
constexpr int kBattleEnergy = 2;
/// Wounds last, so wins bring in some of the potions that they cost.
constexpr int kPotionChance = 40;

// The count must match exactly, which also keeps the final copy inside the array. Empty entries
// mark free slots and may repeat: "a", "", "" passes, while "a", "", "a" is refused.
template <std::size_t Count>
void ReadSlots(const Json& sent, const char* key, std::array<std::string, Count>& slots) {
  const auto entries = Field<std::vector<std::string>>(sent, key);
  Require(entries.size() == Count, kMalformed);
  for (const std::string& entry : entries) {
    Require(entry.empty() || std::ranges::count(entries, entry) == 1, "A lineup cannot hold the same thing twice.");
  }
  std::ranges::copy(entries, slots.begin());
}

/// "pve" or an arena mode; a lineup that names none is the lane battle's.
std::string LineupType(const Json& sent) {
  const std::string type = sent.contains("type") ? Field<std::string>(sent, "type") : "";
  return type.empty() ? "pve" : type;
}

}  // namespace

// Used by both SaveLineup and Start, so a lineup sent with a battle meets the same checks as a
// saved one.
void StoreLineup(PlayerCall& call, const Json& sent, const std::string& type) {
  Lineup& lineup = LineupFor(call.player, type);
  ReadSlots(sent, "heros", lineup.plants);
  ReadSlots(sent, "items", lineup.items);
  // Rarity 0 means no restriction, so the lane battle takes plants of every rarity.
  const int rarity = type == "pve" ? 0 : ArenaRarity(type);
  for (const std::string& id : lineup.plants) {
    if (id.empty()) continue;
    const Plant& plant = call.player.GetPlant(id);
    Require(rarity == 0 || plant.rarity == rarity, "This arena admits no plant of this rarity.");
  }
  // This `type` hides the parameter: here it is an item's type, not the lineup's mode. An empty
  // slot passes whatever the lookup gives.
  for (const std::string& type : lineup.items) {
    const ItemKind* item = call.tables.FindItem(type);
    Require(type.empty() || (item && item->limit > 0), "This item cannot be taken into a battle.");
  }
}

namespace {

/// Each mode keeps a lineup of its own.
Json SaveLineup(PlayerCall& call) {
  const std::string type = LineupType(call.body);
  StoreLineup(call, call.body, type);
  return LineupView(call, type);
}

Json Start(PlayerCall& call) {
  Player& player = call.player;
  const Level level = MakeLevel(call.tables, {call.Field<int>("chapter"), call.Field<int>("level")});
  Require(level.id <= player.frontier, "This level is still locked.");
  StoreLineup(call, call.Field<Json>("strategic"), "pve");
  // One living plant in the lineup is enough; the others may be dead.
  const auto canFight = [&](const Plant& plant) { return plant.IsAlive() && player.lineup.HasPlant(plant.id); };
  Require(std::ranges::any_of(player.plants, canFight), "The lineup needs a living plant.");
  player.Charge("energy", kBattleEnergy);
  // The lineup is kept with the battle, so a lineup saved meanwhile does not change which plants
  // End accepts. The new id also replaces that of a battle never finished, whose result is then
  // refused.
  player.battle = {.id = player.NewId("battle"), .level = level.id, .lineup = player.lineup};

  // The set drops repeated draws, so the loop runs on until the places are all different. It can
  // end only if the level has at least as many places as specials.
  std::set<int> specials;
  while (std::ssize(specials) < level.specials) specials.insert(call.dice.Below(level.specialPlaces));
  return {{"start", true},
          {"pveId", player.battle.id},
          {"energy", player.energy},
          {"levelInfo", LevelView(level)},
          {"monsterPowerLevelRate", level.monsterRate},
          {"specialMonsterIndexs", specials},
          {"specialMonsterRewards", specials.empty() ? Json::array() : Json::array({level.specialReward})},
          {"boss", level.boss ? MonsterView(call.tables, level.id.chapter, *level.boss) : Json{{"monsterId", 0}}}};
}

/// Keeps the health that the result reports, and gives the plants that fought.
std::set<Plant*> KeepWounds(PlayerCall& call, const Json& result) {
  std::set<Plant*> fighters;
  for (const Json& line : Field<std::vector<Json>>(result, "heros")) {
    Plant& plant = call.player.GetPlant(Field<std::string>(line, "id"));
    const auto health = Field<double>(line, "HP");
    // The insert fails for a plant listed twice, so a repeat is refused just like a plant from
    // outside the lineup.
    Require(call.player.battle.lineup.HasPlant(plant.id) && fighters.insert(&plant).second,
            "This plant was not in the battle.");
    Require(health >= 0 && health <= kFullHealth, kMalformed);
    SetHealth(plant, health, call.now, call.tables.config);
  }
  // Even a lost battle must report at least one plant.
  Require(!fighters.empty(), kMalformed);
  return fighters;
}

/// Each giant is worth half the level's gold or experience, or one crystal.
Reward SpecialDrop(const PlayerCall& call, const Level& level) {
  const std::string& type = level.specialReward;
  // Integer division rounds down: with 101 gold and 3 giants, each is worth 50 and the drop is
  // 150, or 300 while double rewards run.
  const int each = type == "gold" ? level.gold / 2 : type == "exp" ? level.exp / 2 : 1;
  return {type, each * level.specials * (call.now < call.player.doubleRewardUntil ? 2 : 1)};
}

// The giants' drop is certain when the level has any; the potion and the box are rolled
// separately, so a win brings from none to three drops.
std::vector<Reward> RollDrops(PlayerCall& call, const Level& level) {
  std::vector<Reward> drops;
  if (level.specials > 0) drops.push_back(SpecialDrop(call, level));
  if (call.dice.Percent("potion-drop", kPotionChance)) drops.push_back({"smallhealth"});
  if (call.dice.Percent("box-drop", level.boxChance)) drops.push_back({level.box});
  return drops;
}

/// What a result panel shows.
struct Spoils {
  // The defaults are also the answer to a lost battle; an orb of star 0 stands for no orb.
  int gold = 0;
  int exp = 0;
  Json orb{{"star", 0}};
  std::vector<Reward> drops;
};

Spoils Win(PlayerCall& call, const std::set<Plant*>& fighters) {
  Player& player = call.player;
  const Level level = MakeLevel(call.tables, player.battle.level);
  ++player.wins;
  CountForMissions(player.round, call.now, "win");
  // The maximum keeps a replay of an earlier level from moving the frontier back.
  player.frontier = std::max(player.frontier, LevelAfter(call.tables, level.id));
  // OpenCard deals its cards only once this is set.
  player.battle.won = true;
  player.battle.goldWon = level.gold;

  Spoils spoils{.gold = level.gold, .exp = level.exp, .drops = RollDrops(call, level)};
  Grant(call, {"gold", level.gold});
  for (const Reward& drop : spoils.drops) {
    // Experience goes to plants, so such a drop joins the sum instead of being granted. With 60
    // exp and 2 exp giants, the drop adds 60 and the sum is 120.
    if (drop.type == "exp") {
      spoils.exp += drop.amount;
    } else {
      Grant(call, drop);
    }
  }
  // Each fighter gains the whole sum, not a share, so this must follow the loop that completes it.
  for (Plant* plant : fighters) GainExp(*plant, spoils.exp);
  // The chapter's number serves as the orb's rarity: a boss of chapter 3 gives an orb of rarity 3.
  if (level.boss)
    spoils.orb =
        GrantOrb(call, {.code = call.dice.Pick("boss-orb", call.tables.orbs, ByKey).first, .rarity = level.id.chapter});
  return spoils;
}

Json End(PlayerCall& call) {
  const Json result = ParseBody(call.cipher.Decrypt(call.Field<std::string>("encryptData")).value_or(""));
  const auto outcome = Field<std::string>(result, "result");
  Require(outcome == "win" || outcome == "lose", kMalformed);
  Battle& battle = call.player.battle;
  // A player who has not started a battle has an empty id, which must not match an empty one in
  // the result.
  Require(!battle.id.empty() && battle.id == Field<std::string>(result, "pveId") && !battle.settled,
          "This battle is over.");
  battle.settled = true;

  // Wounds are kept after a loss as well as a win.
  const std::set<Plant*> fighters = KeepWounds(call, result);
  if (outcome == "lose") ++call.player.losses;
  const Spoils spoils = outcome == "win" ? Win(call, fighters) : Spoils{};
  return {
      {"result", outcome}, {"gold", spoils.gold}, {"exp", spoils.exp}, {"orb", spoils.orb}, {"rewards", spoils.drops}};
}

}  // namespace

void AddBattleRoutes(Router& router) {
  router.Get("/api/pve/currentStrategic", [](PlayerCall& call) { return LineupView(call); });
  // Serves the arena lineups too, since the body's type picks the mode.
  router.Post("/api/pve/saveStrategic", SaveLineup);
  router.Post("/api/pve/start", Start);
  router.Post("/api/pve/end", End);
}

}  // namespace qm::localserver
