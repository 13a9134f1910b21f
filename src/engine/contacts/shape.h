#pragma once

#include <optional>

#include "engine/base/math.h"

namespace qm {

/// An upright box with rounded corners, which is a box when `radius` is 0 and a circle when `halfSize` is. Where two of
/// them touch is where one centre lies in a third, the sum of both, so one test serves every pair.
struct Shape {
  Vec2 center{0};
  Vec2 halfSize{0};
  float radius = 0;

  bool Contains(Vec2 point) const;
  /// How far along the way, from 0 to 1, a point that travels in a straight line first lies inside.
  std::optional<float> Entry(Vec2 from, Vec2 to) const;
  /// The places of the other shape's centre, from this one's, at which the two touch.
  Shape Reach(const Shape& other) const { return {Vec2(0), halfSize + other.halfSize, radius + other.radius}; }
  Rect Bounds() const { return Rect::Around(center, (halfSize + radius) * 2.f); }
};

}  // namespace qm
