/*
 * Scrolls a content node by changing its anchored position. Drags, the wheel, scrollbars and
 * coasting all end in SetContentAnchoredPosition, which holds locked axes still; all but the
 * scrollbars first ask EdgeOffset how far a position lies out of range. LateUpdate coasts, tracks
 * the velocity of a drag and compares a snapshot with the last one, so it tells scrollbars and
 * listeners of a change at most once a frame, whatever caused it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/layout.h"

namespace qm {
namespace {

/// Lengths below this are rounding errors.
constexpr float kNegligible = 0.01f;
constexpr float kRubberStiffness = 0.55f;
/// Units a second.
constexpr float kSlowestCoast = 1;
/// How quickly, per second, the tracked velocity follows a drag.
constexpr float kVelocityTracking = 10;

// Nears viewSize as the stretch grows: 100 in a view of 500 gives (1 - 1 / 1.11) * 500, about
// 49.5.
float RubberDelta(float stretch, float viewSize) {
  return std::copysign((1 - 1 / (std::abs(stretch) * kRubberStiffness / viewSize + 1)) * viewSize, stretch);
}

}  // namespace

QM_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
  using Self = ScrollView;
  schema.Field("content", &Self::content).Field("viewport", &Self::viewport);
  schema.Field("horizontal", &Self::horizontal).Field("vertical", &Self::vertical);
  schema.Field("movementType", &Self::movementType).Field("elasticity", &Self::elasticity);
  schema.Field("inertia", &Self::inertia).Field("decelerationRate", &Self::decelerationRate);
  schema.Field("scrollSensitivity", &Self::scrollSensitivity).Field("rubberScale", &Self::rubberScale);
  schema.Field("onValueChanged", &Self::onValueChanged);
  schema.Property<Ref<Scrollbar>>("horizontalScrollbar",
                                  [](Self& self, Ref<Scrollbar> bar) { self.scrollbars[0] = bar; });
  schema.Property<Ref<Scrollbar>>("verticalScrollbar",
                                  [](Self& self, Ref<Scrollbar> bar) { self.scrollbars[1] = bar; });
  schema.Property<bool>("autoHide", [](Self& self, bool hide) { self.autoHide.fill(hide); });
}

void ScrollView::OnCreate() {
  HitArea::Of(Viewport());
  for (int axis = 0; axis < 2; ++axis) {
    if (!scrollbars[axis]) continue;
    scrollbars[axis]->onValueChanged.Connect(this, [this, axis](float value) { SetNormalizedAxis(axis, value); });
  }
}

void ScrollView::OnDisable() {
  // A disabled component is sent no OnEndDrag, so the drag ends here. Clearing laidOut makes the
  // next LateUpdate rebuild the layout.
  dragging = laidOut = false;
  StopMovement();
}

Rect ScrollView::BoundsOf(const Node& node) const {
  // Not by way of the world: a popup that grows from scale 0 has no inverse to come back with.
  Affine toViewport;
  for (const Node* at = &node; at && at != &Viewport(); at = at->Parent()) {
    toViewport = Affine::From(at->LocalPosition(), at->LocalRotation(), at->Scale()) * toViewport;
  }
  return toViewport.Bounds(node.LocalRect());
}

// With a pivot of y 1, content 300 high in a view of 500 lacks 200, all of it added below, so the
// content rests at the top.
Rect ScrollView::FillingView(const Rect& bounds) const {
  const Vec2 lacking = glm::max(ViewBounds().Size() - bounds.Size(), 0.f);
  return {bounds.min - lacking * content->Pivot(), bounds.max + lacking * (1.f - content->Pivot())};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = ViewBounds(), full = FullBounds();
  // y grows upwards, so the vertical share is measured from the top: 1500 of content in a view of
  // 500, its top 250 above the view's, gives 250 / 1000 = 0.25.
  const Vec2 passed(view.min.x - full.min.x, full.max.y - view.max.y), range = full.Size() - view.Size();
  const auto share = [&](int axis) {
    return range[axis] > kNegligible ? passed[axis] / range[axis] : static_cast<float>(passed[axis] > kNegligible);
  };
  return {share(0), share(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (int axis = 0; axis < 2; ++axis) {
    if (Moves(axis)) SetNormalizedAxis(axis, position[axis]);
  }
}

void ScrollView::SetNormalizedAxis(int axis, float value) {
  // The bounds below have to take in content that changed since the last layout.
  RebuildLayout(content);
  const Rect view = ViewBounds(), full = FullBounds();
  const Vec2 passed = (full.Size() - view.Size()) * value;
  const Vec2 change(view.min.x - passed.x - full.min.x, view.max.y + passed.y - full.max.y);
  if (std::abs(change[axis]) <= kNegligible) return;
  Vec2 position = content->AnchoredPosition();
  position[axis] += change[axis];
  // Otherwise the old speed would carry the content on from the position just set.
  velocity[axis] = 0;
  SetContentAnchoredPosition(position);
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
  const Vec2 current = content->AnchoredPosition();
  position = glm::mix(current, position, glm::bvec2(horizontal, vertical));
  if (position == current) return;
  content->SetAnchoredPosition(position);
  OnContentMoved();
}

void ScrollView::ShiftContent(Vec2 by) {
  content->SetAnchoredPosition(content->AnchoredPosition() + by);
  // OnDrag counts from contentStart, and LateUpdate takes the velocity from previous.position.
  // Both move along, or the next drag event would undo the shift and the velocity would include
  // it.
  contentStart += by;
  previous.position += by;
}

Vec2 ScrollView::EdgeOffset(Vec2 position) const {
  Vec2 offset(0);
  if (movementType == MovementType::Unrestricted) return offset;
  const Rect view = ViewBounds(), bounds = FullBounds();
  const Vec2 move = position - content->AnchoredPosition();
  // A gap on the low side gives a negative term, one on the high side a positive term. With the
  // view from 0 to 500 and bounds from -1000 to 500, a move of -50 leaves the top at 450 and gives
  // 50.
  const Vec2 overshoot = glm::min(view.min - bounds.min - move, 0.f) + glm::max(view.max - bounds.max - move, 0.f);
  for (int axis = 0; axis < 2; ++axis) {
    if (Moves(axis) && std::abs(overshoot[axis]) > kNegligible) offset[axis] = overshoot[axis];
  }
  return offset;
}

void ScrollView::MoveTo(Vec2 position) {
  SetContentAnchoredPosition(movementType == MovementType::Clamped ? position + EdgeOffset(position) : position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Taken from the press and not from where the drag began, so the content makes up the distance
  // covered before the drag was recognised.
  pointerStart = PointerEvent{.position = event.pressPosition}.In(Viewport());
  contentStart = content->AnchoredPosition();
  dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  Vec2 position = contentStart + event.In(Viewport()) - pointerStart;
  const Vec2 offset = EdgeOffset(position);
  // This takes the position back to the edge, and an elastic view then returns part of the
  // stretch: 100 too far in a view of 500 ends about 49.5 beyond the edge at a rubberScale of 1.
  position += offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (movementType != MovementType::Elastic || offset[axis] == 0) continue;
    position[axis] -= rubberScale * RubberDelta(offset[axis], ViewBounds().Size()[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnScroll(const PointerEvent& event) {
  Vec2 delta(event.wheel.x, -event.wheel.y);
  if (horizontal != vertical) {
    // With one axis to move on, either wheel serves; turned towards the player, it goes on through the list.
    const float larger = std::abs(delta.x) > std::abs(delta.y) ? delta.x : (vertical ? delta.y : -delta.y);
    delta = Vec2(larger);
  }
  MoveTo(content->AnchoredPosition() + delta * scrollSensitivity);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  if (!std::exchange(laidOut, true)) RebuildLayout(content);
  const float deltaTime = Time::Delta(Clock::Real);
  const Vec2 offset = EdgeOffset(content->AnchoredPosition());
  if (deltaTime > 0 && !dragging && (offset != Vec2(0) || velocity != Vec2(0))) Coast(offset, deltaTime);
  if (deltaTime > 0 && dragging && inertia) {
    // At a deltaTime of 0.02 this goes a fifth of the way to the current speed, so that one uneven
    // frame does not decide the speed at release.
    velocity =
        Lerp(velocity, (content->AnchoredPosition() - previous.position) / deltaTime, deltaTime * kVelocityTracking);
  }

  const Snapshot now{content->AnchoredPosition(), ViewBounds(), FullBounds()};
  if (std::exchange(previous, now) == now) return;
  UpdateScrollbars(offset);
  onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Coast(Vec2 offset, float deltaTime) {
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity[axis];
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaTime);
      continue;
    }
    // At a decelerationRate of 0.135, a speed of 1000 falls to about 367 in half a second, at any
    // frame rate.
    speed *= inertia ? std::pow(decelerationRate, deltaTime) : 0;
    if (std::abs(speed) < kSlowestCoast) speed = 0;
    position[axis] += speed * deltaTime;
  }
  MoveTo(position);
}

void ScrollView::UpdateScrollbars(Vec2 offset) {
  const Vec2 view = ViewBounds().Size(), full = FullBounds().Size();
  for (int axis = 0; axis < 2; ++axis) {
    if (!scrollbars[axis]) continue;
    if (autoHide[axis]) scrollbars[axis]->SetActive(full[axis] > view[axis] + kNegligible);
    // The handle shrinks while the content is beyond an edge: a view of 500, a full length of 1500
    // and an offset of 100 give 400 / 1500, about 0.27 in place of 0.33.
    scrollbars[axis]->Show(NormalizedPosition()[axis],
                           full[axis] > 0 ? (view - glm::abs(offset))[axis] / full[axis] : 1);
  }
}

}  // namespace qm
