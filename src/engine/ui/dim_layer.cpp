/*
 * Paints a tint over its node's rectangle and takes the pointer there, except inside a hole
 * measured from another node. Hole() is worked out afresh on each call, so drawing and hit testing
 * both follow that node as it moves. Only the drawing rounds the corners; Covers treats the hole
 * as a plain rectangle.
 */
#include "engine/ui/dim_layer.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace qm {
namespace {

constexpr Color kDim{0x24 / 255.f, 0x18 / 255.f, 0x30 / 255.f, 0.72f};
constexpr int kCornerSegments = 8;

}  // namespace

QM_COMPONENT(DimLayer);

void DimLayer::Describe(Schema<DimLayer>& schema) {
  schema.Base<Drawable>().Field("cutOut", &DimLayer::cutOut).Field("cornerRadius", &DimLayer::cornerRadius);
}

DimLayer::DimLayer() { SetColor(kDim); }

std::optional<Rect> DimLayer::Hole() const {
  if (!cutOut || !cutOut->IsActive()) return {};
  // Cutting the hole to this node's own rectangle keeps the strips in Draw from getting a negative
  // size.
  const Rect hole = LocalToScreen(GetNode()).Inverse().Bounds(ScreenRect(cutOut)).Intersection(GetNode().LocalRect());
  return hole.Empty() ? std::nullopt : std::optional(hole);
}

bool DimLayer::Covers(Vec2 point) const {
  const auto hole = Hole();
  return GetNode().LocalRect().Contains(point) && !(hole && hole->Contains(point));
}

void DimLayer::Draw(DrawList& list) {
  const Rect all = GetNode().LocalRect();
  const auto hole = Hole();
  if (!hole) return list.Fill(all, kWhite);

  const auto [low, high] = *hole;
  // The strips do not overlap, since a translucent tint laid down twice would show darker there.
  for (const Rect& side : {Rect{all.min, {all.max.x, low.y}}, Rect{{all.min.x, high.y}, all.max},
                           Rect{{all.min.x, low.y}, {low.x, high.y}}, Rect{{high.x, low.y}, {all.max.x, high.y}}}) {
    list.Fill(side, kWhite);
  }
  // A hole 30 wide brings a radius of 26 down to 15, so that neighbouring arcs meet but do not
  // cross.
  const float radius = std::min({cornerRadius, hole->Width() / 2, hole->Height() / 2});
  for (const Vec2 outward : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 corner = glm::mix(low, high, glm::greaterThan(outward, Vec2(0)));
    const auto onArc = [&](int step) {
      // For outward (1, 1) the arc runs from one radius below the corner to one radius left of it.
      return Vertex{corner + outward * radius * (DirectionOf(90.f * static_cast<float>(step) / kCornerSegments) - 1.f)};
    };
    for (int step = 0; step < kCornerSegments; ++step)
      list.Polygon({}, std::array{Vertex{corner}, onArc(step), onArc(step + 1)});
  }
}

}  // namespace qm
