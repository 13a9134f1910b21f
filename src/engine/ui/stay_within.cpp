#include "engine/ui/stay_within.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(StayWithin);

void StayWithin::Describe(Schema<StayWithin>& schema) { schema.Field("margin", &StayWithin::margin); }

void StayWithin::Fit() {
  Node& node = GetNode();
  if (!node.Parent()) return;
  const Vec2 size = node.Size();
  if (size.x != applied) wanted = size.x;
  applied = std::min(wanted, node.Parent()->Size().x - 2 * margin);
  if (applied != size.x) node.SetSize({applied, size.y});
}

}  // namespace qm
