/*
 * Holds the wheel's plain arithmetic: reel positions, battery fill and the flight curve.
 */
#include "farm/spin/farm_spin_rules.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

constexpr std::array<std::string_view, 6> kReelItems{"spinTurn", "shield", "trap", "water", "steal", "attack"};
constexpr float kBatteryTurns = 10;

int IndexOf(std::string_view name) {
  const auto found = std::ranges::find(kReelItems, name);
  return found == kReelItems.end() ? -1 : static_cast<int>(found - kReelItems.begin());
}

}  // namespace

// An unknown name falls back to the first item, while GetRewardSpriteIndex reports it as -1.
int GetItemIndex(std::string_view item) { return std::max(IndexOf(item), 0); }

int GetRewardSpriteIndex(std::string_view rewardType) { return IndexOf(rewardType); }

// 5 turns give 0.5; 10 or more give 1.
float BatteryFill(float turns) { return std::clamp(turns / kBatteryTurns, 0.f, 1.f); }

Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  // Halfway, the weights are 0.25, 0.5 and 0.25.
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

}  // namespace qm
