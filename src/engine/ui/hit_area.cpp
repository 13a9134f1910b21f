/*
 * Tests a point against the node's rectangle, widened by insets, and draws nothing.
 */
#include "engine/ui/hit_area.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(HitArea);

void HitArea::Describe(Schema<HitArea>& schema) { schema.Field("reach", &HitArea::reach); }

Ref<HitArea> HitArea::Of(Node& node) {
  const auto area = node.Get<HitArea>();
  return area ? area : node.Add<HitArea>();
}

bool HitArea::Covers(Vec2 point) const {
  // Negative insets widen the rectangle. With a growth of 1.25, a point at x = 125 is tested as
  // 100.
  return GetNode().LocalRect().Shrunk({-reach.left, -reach.top, -reach.right, -reach.bottom}).Contains(point / growth);
}

}  // namespace qm
