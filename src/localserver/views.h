#pragma once

#include <string>

#include "localserver/call.h"

/// The records that the client reads, written by key name.
namespace qm::localserver {

Json UserView(const PlayerCall& call);
Json EnergyView(const PlayerCall& call);
/// The lane battle's lineup.
Json LineupView(const PlayerCall& call);
/// The lineup of "pve" or of an arena mode.
Json LineupView(const PlayerCall& call, const std::string& type);
/// The id by which other players know the player.
std::string ShownId(const Player& player);

Json PlantView(const PlayerCall& call, const Plant& plant);
Json PlantListView(const PlayerCall& call);
Json OrbView(const PlayerCall& call, const Equipment& orb);
Json PetView(const PlayerCall& call, const Equipment& pet);

Json ItemView(const PlayerCall& call, const ItemKind& item, int quantity);
Json ChestView(const PlayerCall& call, const ChestKind& chest, int quantity);
/// The type is "crystal" or "shard".
Json CrystalView(const PlayerCall& call, const std::string& type, const std::string& color, int quantity);

/// Which of a chapter's level chests the player may claim and has claimed.
Json LevelRewardsView(const PlayerCall& call, int chapter);

}  // namespace qm::localserver
