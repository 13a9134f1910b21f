#pragma once

#include <string>

#include "localserver/call.h"
#include "localserver/game/reward.h"

namespace qm::localserver {

/// Throws for a type that is nothing a player can own.
void Grant(PlayerCall& call, const Reward& reward);

/// These two return the view of what they gave.
Json GrantPlant(PlayerCall& call, Plant plant);
Json GrantOrb(PlayerCall& call, Equipment orb);

/// The reward type of a "crystal", a "shard" or a "holy" crystal of a colour.
std::string CrystalReward(const std::string& type, const std::string& color);

}  // namespace qm::localserver
