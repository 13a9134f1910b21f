/*
 * Narrows and shifts a node to fit its parent without losing what others set. Each pass compares
 * the node with the value last applied; a difference means that something else set it, and that
 * becomes the new wanted value.
 */
#include "engine/ui/stay_within.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(StayWithin);

void StayWithin::Describe(Schema<StayWithin>& schema) {
  schema.Field("margin", &StayWithin::margin).Field("slide", &StayWithin::slide);
}

void StayWithin::Fit() {
  Node& node = GetNode();
  if (!node.Parent()) return;
  const Vec2 size = node.Size();
  if (size.x != applied) wanted = size.x;
  // A wanted width of 900 in a parent 800 wide, with a margin of 32, gives 736.
  applied = std::min(wanted, node.Parent()->Size().x - 2 * margin);
  if (applied != size.x) node.SetSize({applied, size.y});
  if (slide) Slide();
}

void StayWithin::Slide() {
  Node& node = GetNode();
  const Vec2 at = node.AnchoredPosition();
  if (at.x != appliedX) wantedX = at.x;
  // Its edges and its parent's, from the parent's pivot, where it was put.
  const float pivotX = node.LocalPosition().x - at.x + wantedX;
  const Rect own = node.LocalRect(), room = node.Parent()->LocalRect();
  const float left = pivotX + own.min.x, right = pivotX + own.max.x;
  // At a margin of 32, a right edge 20 past the parent's moves the node 52 to the left.
  appliedX = wantedX - std::max(right - (room.max.x - margin), 0.f) + std::max(room.min.x + margin - left, 0.f);
  if (appliedX != at.x) node.SetAnchoredPosition({appliedX, at.y});
}

}  // namespace qm
