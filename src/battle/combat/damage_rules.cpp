/*
 * Turns a raw hit into the damage that lands, and settles chances by a draw.
 */
#include "battle/combat/damage_rules.h"

#include "engine/base/random.h"

namespace qm {
namespace {

constexpr float kHalvingDefence = 3000;
constexpr int kLargestSpread = 5;

}  // namespace

int DamageAfterDefence(int damage, float defence) {
  // A defence of 1000 gives 1000 / 4000, or 25%, so a hit of 100 is 75 before the spread.
  const float reduction = defence / (defence + kHalvingDefence) * 100;
  const int sign = Random::Range(-1, 2);
  const int spread = Random::Range(0, kLargestSpread + 1);
  const auto hit = static_cast<float>(damage);
  return static_cast<int>(hit - reduction * hit / 100 + static_cast<float>(sign * spread));
}

bool RollPercent(float chance) { return chance > static_cast<float>(Random::Range(0, 100)); }

}  // namespace qm
