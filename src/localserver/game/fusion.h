#pragma once

#include <array>
#include <map>
#include <string>

#include "localserver/base/dice.h"
#include "localserver/game/player.h"

// Three plants, orbs or pets of one rarity fused into one of the next. The server alone rolls the outcome: a win breaks
// the three into the new one, a loss breaks two and keeps the first. Whatever breaks is handed back as shards of a
// colour drawn for it, and on a loss as a crystal of that colour besides.
namespace qm::localserver {

enum class FusionKind { plant, orb, pet };

/// One row of a kind's table: what a fusion into `rarity` costs and how often it succeeds.
struct FusionRule {
  int rarity = 0;
  int gold = 0;
  int successRate = 0;
};

inline constexpr int kTopRarity = 5;
/// The fusion tutorial's id: while it is saved and its fusion not yet made, one plant fusion costs nothing.
inline constexpr int kFusionTutorial = 116;

const std::array<FusionRule, 4>& FusionTable(FusionKind kind);
/// Null for a rarity that no fusion makes.
const FusionRule* FindFusionRule(FusionKind kind, int rarity);

/// Counts by colour, for the answer's "shard" and "crystal".
using ColourCounts = std::map<std::string, int>;

struct FusionOutcome {
  bool success = false;
  int cost = 0;
  /// The plant, orb or pet made, or the one that a loss kept.
  std::string keptId;
  ColourCounts shards, crystals;
};

/// Refuses unless the three ids name distinct materials of the player, of one rarity below the top, that may be fused:
/// a plant alive and in no lineup, an orb or a pet worn by no plant. Then charges, rolls, and changes the player: the
/// material that is made is added with `newId`, and the player's crystals grow by the refunds.
FusionOutcome Fuse(Player& player, FusionKind kind, const std::array<std::string, 3>& ids, Dice& dice,
                   const std::vector<std::string>& colours);

}  // namespace qm::localserver
