/*
 * Fuses three owned plants, orbs or pets of one rarity into one of the next, for gold and at a
 * chance of failure. Fuse checks the ids, finds the materials and tests their state before it
 * charges, then rolls, credits shards and crystals, and only at the end removes what was broken.
 * The materials are passed along as positions in the player's lists, so nothing may be added to or
 * removed from those lists between Locate and Settle.
 */
#include "localserver/game/fusion.h"

#include <algorithm>
#include <utility>

#include "localserver/base/refusal.h"

namespace qm::localserver {
namespace {

// Rows are keyed by the rarity that is made, not the one broken: three plants of rarity 1 use the
// first row, 5000 gold at 80 percent.
constexpr std::array<FusionRule, 4> kPlantTable{{{2, 5000, 80}, {3, 20000, 65}, {4, 80000, 50}, {5, 250000, 35}}};
constexpr std::array<FusionRule, 4> kOrbTable{{{2, 2000, 85}, {3, 8000, 70}, {4, 30000, 55}, {5, 100000, 40}}};
constexpr std::array<FusionRule, 4> kPetTable{{{2, 3000, 80}, {3, 12000, 65}, {4, 50000, 50}, {5, 150000, 35}}};

/// Shards handed back for each broken material, by its rarity.
constexpr int kShardsPerRarity = 2;

// The arena's lineups are stored by mode, apart from the player's own, so both places have to be
// searched.
bool InAnyLineup(const Player& player, const std::string& plantId) {
  if (player.lineup.HasPlant(plantId)) return true;
  return std::ranges::any_of(player.arena.lineups, [&](const auto& mode) { return mode.second.HasPlant(plantId); });
}

bool IsWorn(const Player& player, const std::string& id) {
  return std::ranges::any_of(
      player.plants, [&](const Plant& plant) { return plant.pet == id || std::ranges::count(plant.orbs, id) > 0; });
}

/// The position of each id in the list, refusing one that the player does not own.
template <class Material>
std::array<size_t, 3> Locate(const std::vector<Material>& owned, const std::array<std::string, 3>& ids) {
  std::array<size_t, 3> at{};
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto found = std::ranges::find(owned, ids[i], &Material::id);
    Require(found != owned.end(), "You do not own one of these.");
    at[i] = static_cast<size_t>(found - owned.begin());
  }
  return at;
}

// The first material sets the rarity that the other two must match. Plants are tested for life and
// lineups, orbs and pets for being worn or bound, so a fused item leaves no lineup or plant
// pointing at it.
template <class Material>
void Check(const Player& player, const std::vector<Material>& owned, const std::array<size_t, 3>& at) {
  const int rarity = owned[at[0]].rarity;
  for (const size_t index : at) {
    const Material& material = owned[index];
    Require(material.rarity == rarity, "All three must be of one rarity.");
    if constexpr (std::same_as<Material, Plant>) {
      Require(material.IsAlive(), "A fallen plant cannot be fused.");
      Require(!InAnyLineup(player, material.id), "A plant in a lineup cannot be fused.");
    } else {
      Require(!IsWorn(player, material.id), "Take it off its plant first.");
      Require(!material.IsBound(), "One bound to a wallet cannot be fused.");
    }
  }
  Require(rarity < kTopRarity, "This rarity cannot be fused any higher.");
}

/// Removes the materials at those positions and adds the one that is made, of the code of one of the three; a loss
/// keeps the first instead. Gives the id of the one made or kept.
template <class Material>
std::string Settle(Player& player, std::vector<Material>& owned, const std::array<size_t, 3>& at, bool success,
                   Dice& dice, std::string_view idKind) {
  // Codes, rarity and ids are copied out first, because erasing shifts the list and makes the
  // positions stale.
  const std::array<std::string, 3> codes{owned[at[0]].code, owned[at[1]].code, owned[at[2]].code};
  const std::string code = dice.Pick("fused", codes, std::identity{});
  const int rarity = owned[at[0]].rarity;
  std::array<std::string, 3> broken{owned[at[0]].id, owned[at[1]].id, owned[at[2]].id};
  // On a loss the first id is taken off the broken list, so the erase below spares that material
  // and only the other two go.
  const std::string kept = success ? std::string() : std::exchange(broken[0], std::string());
  std::erase_if(owned, [&](const Material& material) { return std::ranges::count(broken, material.id) > 0; });
  if (!success) return kept;

  Material made;
  made.id = player.NewId(idKind);
  made.code = code;
  made.rarity = rarity + 1;
  owned.push_back(std::move(made));
  // Read back from the list, since `made` has been moved from.
  return owned.back().id;
}

}  // namespace

const std::array<FusionRule, 4>& FusionTable(FusionKind kind) {
  switch (kind) {
    case FusionKind::plant:
      return kPlantTable;
    case FusionKind::orb:
      return kOrbTable;
    case FusionKind::pet:
      return kPetTable;
  }
  return kPlantTable;
}

// The result points into a constant table, so it stays valid; null when no row makes that rarity,
// such as 1.
const FusionRule* FindFusionRule(FusionKind kind, int rarity) {
  const auto& table = FusionTable(kind);
  const auto row = std::ranges::find(table, rarity, &FusionRule::rarity);
  return row == table.end() ? nullptr : &*row;
}

FusionOutcome Fuse(Player& player, FusionKind kind, const std::array<std::string, 3>& ids, Dice& dice,
                   const std::vector<std::string>& colours) {
  for (size_t i = 0; i < ids.size(); ++i) {
    Require(!ids[i].empty(), "Choose three to fuse.");
    // Without this, one item named twice would count as two materials.
    for (size_t j = 0; j < i; ++j) Require(ids[i] != ids[j], "Choose three different ones.");
  }

  int rarity = 0;
  std::array<size_t, 3> at{};
  if (kind == FusionKind::plant) {
    at = Locate(player.plants, ids);
    Check(player, player.plants, at);
    rarity = player.plants[at[0]].rarity;
  } else {
    auto& owned = kind == FusionKind::orb ? player.orbs : player.pets;
    at = Locate(owned, ids);
    Check(player, owned, at);
    rarity = owned[at[0]].rarity;
  }
  const FusionRule* rule = FindFusionRule(kind, rarity + 1);
  Require(rule != nullptr, "This rarity cannot be fused any higher.");

  FusionOutcome outcome;
  // The first plant fusion after the tutorial is free. It only waives the price: the usual odds
  // apply, and a loss uses it up too.
  const bool tutorial =
      kind == FusionKind::plant && player.tutorials.contains(kFusionTutorial) && !player.hadTutorialFusion;
  outcome.cost = tutorial ? 0 : rule->gold;
  player.ChargeGoldOrGems(outcome.cost);
  if (tutorial) player.hadTutorialFusion = true;

  outcome.success = dice.Percent("fusion", rule->successRate);
  // Every colour gets an entry, so the outcome also lists those that gained nothing.
  for (const std::string& colour : colours) outcome.shards[colour] = outcome.crystals[colour] = 0;
  // A loss breaks two materials, a success three. At rarity 3 each gives 6 shards of a drawn
  // colour: 18 on success, or 12 and two crystals on a loss.
  const int broken = outcome.success ? 3 : 2;
  for (int i = 0; i < broken && !colours.empty(); ++i) {
    const std::string& colour = dice.Pick(colours);
    outcome.shards[colour] += kShardsPerRarity * rarity;
    if (!outcome.success) ++outcome.crystals[colour];
  }
  for (const auto& [colour, count] : outcome.shards) player.crystals[colour + "Shard"] += count;
  for (const auto& [colour, count] : outcome.crystals) player.crystals[colour + "Crystal"] += count;

  switch (kind) {
    case FusionKind::plant:
      outcome.keptId = Settle(player, player.plants, at, outcome.success, dice, "plant");
      break;
    case FusionKind::orb:
      outcome.keptId = Settle(player, player.orbs, at, outcome.success, dice, "orb");
      break;
    case FusionKind::pet:
      outcome.keptId = Settle(player, player.pets, at, outcome.success, dice, "pet");
      break;
  }
  return outcome;
}

}  // namespace qm::localserver
