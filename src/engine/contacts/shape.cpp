/*
 * Finds when a point moving in a straight line first enters a rounded box, as the earliest entry
 * into the two boxes and four corner circles that make it up.
 */
#include "engine/contacts/shape.h"

namespace qm {
namespace {

constexpr float kNever = 2;

float BoxEntry(Vec2 from, Vec2 travel, Vec2 halfSize) {
  float entry = 0, exit = 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (travel[axis] == 0) {
      if (std::abs(from[axis]) > halfSize[axis]) return kNever;
      continue;
    }
    const float near = (-halfSize[axis] - from[axis]) / travel[axis];
    const float far = (halfSize[axis] - from[axis]) / travel[axis];
    // Negative travel swaps the two. From -3 by 4 at a half size of 1, near is 0.5 and far 1, so
    // it enters at 0.5.
    entry = std::max(entry, std::min(near, far));
    exit = std::min(exit, std::max(near, far));
  }
  return entry <= exit ? entry : kNever;
}

/// For a point that starts outside the circle.
float CircleEntry(Vec2 from, Vec2 travel, float radius) {
  const float a = glm::dot(travel, travel), b = glm::dot(from, travel), c = glm::dot(from, from) - radius * radius;
  const float discriminant = b * b - a * c;
  // `b < 0` means that the point nears the centre, and it also rules out a travel of zero, which
  // would divide by zero.
  return b < 0 && discriminant >= 0 ? (-b - std::sqrt(discriminant)) / a : kNever;
}

}  // namespace

bool Shape::Contains(Vec2 point) const {
  const Vec2 outside = glm::max(glm::abs(point - center) - halfSize, Vec2(0));
  return glm::dot(outside, outside) <= radius * radius;
}

std::optional<float> Shape::Entry(Vec2 from, Vec2 to) const {
  if (Contains(from)) return 0;
  const Vec2 start = from - center, travel = to - from;
  float first = std::min(BoxEntry(start, travel, halfSize + Vec2(radius, 0)),
                         BoxEntry(start, travel, halfSize + Vec2(0, radius)));
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    if (radius > 0) first = std::min(first, CircleEntry(start - corner * halfSize, travel, radius));
  }
  // kNever lies past 1 and fails here, as does a circle met only beyond the end of the way.
  return first <= 1 ? std::optional(first) : std::nullopt;
}

}  // namespace qm
