/*
 * Works out what a plant's star, level and rarity are worth, and moves its level, health and
 * revival times. One figure, the levels gained over all its stars, feeds both the experience
 * target and the strength curve. LevelsForStrength and SetLevelsGained go the other way, from a
 * strength to a number of levels and from that to a star and level.
 */
#include "localserver/game/growth.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qm::localserver {
namespace {

constexpr Time kSecondsPerMinute = 60;
constexpr std::array kLevelsByStar{30, 40, 50, 60, 80, 100};

/// Every level the plant has ever gained, those of its earlier stars included.
int LevelsGained(const Plant& plant) {
  // A plant of star 3 at level 6 counts 30 + 40 + 5 = 75.
  return std::accumulate(kLevelsByStar.begin(), kLevelsByStar.begin() + plant.star - 1, plant.level - 1);
}

}  // namespace

int LevelMax(const Plant& plant) { return kLevelsByStar.at(plant.star - 1); }

int ExpTarget(const Plant& plant) {
  const int levels = LevelsGained(plant);
  return 350 * levels + 5 * levels * (levels + 1) + 350;
}

int OrbSlots(const Plant& plant) { return (plant.star + 1) / 2; }

std::string SkinOf(const Plant& plant) {
  // The stars at which a common, an uncommon and any rarer plant reach their second and third looks.
  constexpr int kNever = 99;
  constexpr std::array<std::array<int, 2>, 3> kStars{{{kNever, kNever}, {4, kNever}, {3, 5}}};
  const auto& steps = kStars.at(std::clamp(plant.rarity, 1, 3) - 1);
  const auto reached = std::ranges::count_if(steps, [&](int star) { return plant.star >= star; });
  return plant.code + "_" + std::to_string(1 + reached);
}

void GainExp(Plant& plant, int exp) {
  if (plant.level >= LevelMax(plant)) return;
  plant.exp += exp;
  const int overflow = plant.exp - ExpTarget(plant);
  if (overflow <= 0) return;
  ++plant.level;
  // A fresh plant given 1000 overshoots its target of 350 by 650, but keeps only 710 / 4 = 177 at
  // level 2.
  plant.exp = std::min(overflow, ExpTarget(plant) / 4);
}

double Strength(const Growth& growth, const Plant& plant) {
  return (1 + growth.perLevel * std::pow(LevelsGained(plant), growth.exponent)) * growth.byRarity.at(plant.rarity - 1);
}

int MostLevelsGained() { return std::accumulate(kLevelsByStar.begin(), kLevelsByStar.end(), -1); }

int LevelsForStrength(const Growth& growth, int rarity, double strength) {
  const double share = strength / growth.byRarity.at(rarity - 1) - 1;
  if (share <= 0) return 0;
  // Solves the formula in Strength for the levels; a share of 0 or less has returned by now.
  const double levels = std::pow(share / growth.perLevel, 1 / growth.exponent);
  return static_cast<int>(std::lround(std::min<double>(levels, MostLevelsGained())));
}

void SetLevelsGained(Plant& plant, int levels) {
  plant.star = 1;
  // Gaining 75 levels uses up 30 and 40, which leaves star 3 at level 6. The last star has no next
  // one, so the clamp below absorbs any excess.
  while (plant.star < std::ssize(kLevelsByStar) && levels >= LevelMax(plant)) {
    levels -= LevelMax(plant);
    ++plant.star;
  }
  plant.level = std::clamp(levels + 1, 1, LevelMax(plant));
}

void SetHealth(Plant& plant, double health, Time now, const Config& config) {
  plant.health = std::min(health, kFullHealth);
  if (plant.IsAlive()) {
    plant.diedAt = plant.revivesAt = 0;
  } else if (plant.diedAt == 0) {
    // Set only on the first fall, so that a further blow to a dead plant does not restart its
    // wait.
    plant.diedAt = now;
    plant.revivesAt = now + config.revivalTime;
  }
}

void ShortenWait(Plant& plant, int minutes, Time now) {
  if (plant.IsAlive()) return;
  plant.revivesAt -= minutes * kSecondsPerMinute;
  if (plant.revivesAt <= now) plant.Revive();
}

}  // namespace qm::localserver
