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
/// All the levels that a plant can gain, from one star at level 1 to the last level of the last star.
int MostLevelsGained();
/// The levels, those of earlier stars included, that a plant of the rarity must have gained to be that strong: 0 for
/// one weaker than a fresh one, and all that it can gain for one stronger than a full-grown one.
int LevelsForStrength(const Growth& growth, int rarity, double strength);
/// Sets the star and level of a plant that has gained that many levels, as it would stand without stars to spare.
void SetLevelsGained(Plant& plant, int levels);

/// Sets the health; a plant that falls starts its wait for revival, and one that stands again ends it.
void SetHealth(Plant& plant, double health, Time now, const Config& config);
/// Brings a dead plant's revival nearer, and revives it if that ends its wait. A living plant stays as it is.
void ShortenWait(Plant& plant, int minutes, Time now);

}  // namespace qm::localserver
