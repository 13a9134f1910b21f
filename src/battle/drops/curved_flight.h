#pragma once

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace qm {

inline Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

/// The way of something that was picked up to its counter: it swings out to the left, by a random amount.
class CurvedFlight {
 public:
  CurvedFlight(Vec2 from, Vec2 to)
      : from(from), middle(Random::Range(-kWidestSwing, 0.f) + (from.x + to.x) / 2, (from.y + to.y) / 3), to(to) {}

  /// Where it is at `t`, from 0 to 1; past 1 it stays at the end.
  Vec3 At(float t) const { return CalculateQuadraticBezierPoint(Clamp01(t), {from, 0}, {middle, 0}, {to, 0}); }

 private:
  static constexpr float kWidestSwing = 6;

  Vec2 from, middle, to;
};

}  // namespace qm
