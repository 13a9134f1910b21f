#pragma once

#include "localserver/game/player.h"
#include "localserver/game/tables.h"

namespace qm::localserver {

int LevelMax(const Plant& plant);
/// The experience that takes the plant to its next level.
int ExpTarget(const Plant& plant);
int OrbSlots(const Plant& plant);
/// The look that its rarity and stars have earned, such as "101_2".
std::string SkinOf(const Plant& plant);

/// By the rule that the result panel animates: one level at most, and at most a quarter of the next carried over.
void GainExp(Plant& plant, int exp);

/// How many times stronger the plant is than a common one of one star at level 1.
double Strength(const Growth& growth, const Plant& plant);

/// Sets the health; a plant that falls starts its wait for revival, and one that stands again ends it.
void SetHealth(Plant& plant, double health, Time now, const Config& config);
/// Brings a dead plant's revival nearer, and revives it if that ends its wait. A living plant stays as it is.
void ShortenWait(Plant& plant, int minutes, Time now);

}  // namespace qm::localserver
