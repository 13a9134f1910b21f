/*
 * Finds what lies under a point of the screen, first in the interface and then among the world's
 * colliders. Both searches walk their list from the back, so what was drawn last, or comes last
 * among the colliders, wins.
 */
#include "engine/ui/hit_test.h"

#include "engine/contacts/collider.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/pointer.h"

namespace qm {

Ref<Node> UiNodeAt(Vec2 point, const Node* passOver) {
  const std::vector<Shown> order = DrawOrder();
  for (auto shown = order.rbegin(); shown != order.rend(); ++shown) {
    const DrawContext& context = shown->context;
    const auto* shape = dynamic_cast<const HitShape*>(shown->drawable);
    // A drawable that is no HitShape lets the point through to whatever is behind it. The clip is
    // compared with the point while that is still in screen pixels.
    if (!shape || !context.takesInput || (context.clip && !context.clip->Contains(point))) continue;
    if (passOver && shown->GetNode().IsWithin(*passOver)) continue;
    const Affine toScreen = shown->LocalToScreen();
    // A node scaled to zero along an axis has no inverse transform, so it cannot be hit.
    const bool flattened = toScreen.x == Vec2(0) || toScreen.y == Vec2(0);
    if (!flattened && shape->Covers(toScreen.Inverse() * point)) return shown->GetNode();
  }
  return nullptr;
}

Ref<Node> NodeAt(Vec2 point, const Node* passOver) {
  if (const Ref<Node> node = UiNodeAt(point, passOver)) return node;
  const auto colliders = Collider::At(Camera::ScreenToWorld(point));
  for (auto collider = colliders.rbegin(); collider != colliders.rend(); ++collider) {
    Node& node = (*collider)->GetNode();
    if (FindHandler<PressHandler>(node) || FindHandler<ClickHandler>(node)) return node;
  }
  return nullptr;
}

}  // namespace qm
