#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace qm {

using Vec2 = glm::vec2;
/// A position with a depth: of two sprites with one sorting order, that with the smaller z is in front.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
/// Red, green, blue and opacity, each from 0 to 1.
using Color = glm::vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{1, 1, 1, 0};

inline constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
inline constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }
inline constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The angle of a direction in degrees, anticlockwise from the x axis.
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
inline Vec2 DirectionOf(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// The value a fraction `t` of the way; `t` is held to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t >= 1 ? to : from + (to - from) * std::max(t, 0.f);
}

/// One step towards the target, which is never passed.
template <class T>
T MoveTowards(const T& from, const T& target, float step) {
  const float distance = glm::distance(from, target);
  return distance <= step || distance == 0 ? target : from + (target - from) / distance * step;
}

/// The vector at length 1, or zero for one too short to have a direction.
template <class T>
T Normalized(const T& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : T(0);
}

/// Follows a target like a critically damped spring that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

/// An axis-aligned rectangle; y points up.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Shrunk(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the x axis, the y axis and the origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 operator*(Vec2 point) const { return Vector(point) + origin; }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), *this * inner.origin}; }

  /// A map that flattens the plane has no inverse; this one then sends every point to zero.
  Affine Inverse() const;
  /// The smallest rectangle around the mapped corners.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace qm
