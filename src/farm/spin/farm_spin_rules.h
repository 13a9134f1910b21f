#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace qm {

// The arithmetic of the farm's wheel, apart from its screens.

/// The reel cell that an item's name stops on: that of the spin turn for gold, gems and any other name.
int GetItemIndex(std::string_view item);
/// The picture of a reward among the six reel items, or -1 for one that has none there.
int GetRewardSpriteIndex(std::string_view rewardType);
/// The share of the battery that a count of spin turns fills.
float BatteryFill(float turns);
/// (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

}  // namespace qm
