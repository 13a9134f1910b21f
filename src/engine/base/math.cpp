/*
 * Steps a spring and builds, inverts and bounds plane maps. An Affine keeps the images of the two
 * axes as columns, which the functions here combine directly.
 */
#include "engine/base/math.h"

namespace qm {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps a smooth time of zero from dividing by zero.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + stiffness * offset) * deltaTime;
  const float newOffset = (offset + drift) * decay;
  // A change of sign means that the step passed the target, so it stops there at rest.
  if (offset * newOffset < 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - stiffness * drift) * decay;
  return target + newOffset;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec2 right = DirectionOf(degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Uses the axes set just above. Scale 2 with origin (4, 0) gives axes of 0.5 and origin (-2, 0),
  // which takes (4, 0) back to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2.f;
  // A 4 by 2 rectangle turned by 90 degrees has half (2, 1) and reach (1, 2).
  const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
  const Vec2 center = *this * rect.Center();
  return {center - reach, center + reach};
}

}  // namespace qm
