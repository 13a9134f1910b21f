/*
 * Records where the node has been and draws a ribbon through those points. LateUpdate drops old
 * points and adds new ones in world space; Draw brings them into the node's present space, since
 * the list's transform applies the node again.
 */
#include "engine/draw/trail.h"

#include "engine/scene/component_registry.h"

namespace qm {
namespace {
/// Shorter steps, in pixels, have no steady direction and would fray the ribbon.
constexpr float kShortestStep = 4;
/// The pixels over which each edge fades, to keep it smooth.
constexpr float kFeather = 2;
}  // namespace

QM_COMPONENT(Trail);

void Trail::Describe(Schema<Trail>& schema) {
  schema.Base<Drawable>()
      .Field("picture", &Trail::picture)
      .Field("lifetime", &Trail::lifetime)
      .Field("width", &Trail::width)
      .Field("endWidth", &Trail::endWidth)
      .Field("endColor", &Trail::endColor)
      .Field("clock", &Trail::clock);
}

void Trail::LateUpdate() {
  const double now = Time::Now(clock);
  // The last point that has expired stays, so that the tail runs out smoothly towards it.
  while (points.size() > 1 && now - points[1].time >= lifetime) points.pop_front();

  const Vec2 position = Position();
  if (points.empty() || glm::length(GetNode().ToLocal(points.back().position)) >= kShortestStep * PixelSize()) {
    points.push_back({position, now});
  } else if (points.size() == 1) {
    // While the node rests, its only point is kept young, so that the ribbon starts fresh when it
    // moves off.
    points.back().time = now;
  }
}

void Trail::Draw(DrawList& list) {
  if (points.size() < 2) return;
  const Affine toLocal = GetNode().LocalToWorld().Inverse();
  const TextureRegion region = picture.Region();
  const float pixel = PixelSize();

  // Four vertices across the ribbon at one point: clear, shaded, shaded, clear. The direction
  // comes from the neighbours on both sides, or from the one there is at an end.
  const auto crossSection = [&](size_t i) {
    const Vec2 before = points[i == 0 ? 0 : i - 1].position;
    const Vec2 after = points[std::min(i + 1, points.size() - 1)].position;
    const Vec2 along = Normalized(toLocal.Vector(after - before));
    // Clamped because the tail point is kept after it has expired.
    const float age = Clamp01(static_cast<float>(Time::Now(clock) - points[i].time) / lifetime);
    const Vec2 across = Vec2(-along.y, along.x) * pixel;
    // Half the width to each side: with widths 20 and 0, a point at half its life gets 10 pixels,
    // 5 each way.
    const Vec2 side = across * Lerp(width, endWidth, age) / 2.f;
    const Vec2 middle = toLocal * points[i].position;
    const Color shade = Lerp(kWhite, endColor, age);
    return std::array{Vertex{middle - side - across * kFeather, {1 - age, 0}, kClear},
                      Vertex{middle - side, {1 - age, 0}, shade}, Vertex{middle + side, {1 - age, 1}, shade},
                      Vertex{middle + side + across * kFeather, {1 - age, 1}, kClear}};
  };
  auto older = crossSection(0);
  for (size_t i = 1; i < points.size(); ++i) {
    const auto newer = crossSection(i);
    // Three bands join two sections: a feathered edge, the body and the other edge.
    for (size_t band = 1; band < newer.size(); ++band) {
      list.Polygon(region, std::array{older[band - 1], newer[band - 1], newer[band], older[band]});
    }
    older = newer;
  }
}

}  // namespace qm
