// The half of Node that says where it is.
#include "engine/scene/node.h"

namespace qm {

Vec3 Node::Position() const {
  // Has to run before worldDepth is read, since it brings both up to date.
  const Vec2 origin = LocalToWorld().origin;
  return {origin, worldDepth};
}

void Node::SetPosition(Vec3 position) {
  depth = position.z - (parent ? parent->Position().z : 0);
  // The setter for x and y marks nothing when those stay the same, so a change of depth alone is
  // passed on here.
  Moved();
  SetPosition(Vec2(position));
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Node::SetLocalPosition(Vec3 position) {
  depth = position.z;
  Moved();
  SetLocalPosition(Vec2(position));
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(anchoredPosition, position) != position) Moved();
}

void Node::SetLocalRotation(float degrees) {
  if (std::exchange(rotation, degrees) != degrees) Moved();
}

void Node::SetScale(Vec2 value) {
  if (std::exchange(scale, value) != value) Moved();
}

void Node::SetAnchors(const Rect& value) {
  if (std::exchange(anchors, value) != value) Resized();
}

void Node::SetPivot(Vec2 value) {
  if (std::exchange(pivot, value) != value) Resized();
}

void Node::SetSizeDelta(Vec2 value) {
  if (std::exchange(sizeDelta, value) != value) Resized();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot, size - size * pivot};
}

const Affine& Node::LocalToWorld() const {
  if (placementStale) {
    const Affine local = Affine::From(AnchorPoint() + anchoredPosition, rotation, scale);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    // The parent's depth is current because its LocalToWorld has just run.
    worldDepth = depth + (parent ? parent->worldDepth : 0);
    placementStale = false;
  }
  return localToWorld;
}

Vec2 Node::AnchorPoint() const {
  if (!parent) return Vec2(0);
  // Anchors at (1,1) in a parent of 200 by 100 with its pivot at 0.5 give a share of (0.5,0.5),
  // and so the point (100,50).
  const Vec2 fromParentPivot = anchors.min + anchors.Size() * pivot - parent->pivot;
  return fromParentPivot == Vec2(0) ? fromParentPivot : fromParentPivot * parent->Size();
}

Vec2 Node::AnchorSpan() const {
  return parent && anchors.min != anchors.max ? anchors.Size() * parent->Size() : Vec2(0);
}

// Below a stale node everything is stale already.
void Node::Moved() {
  // LocalToWorld refreshes the parent before it clears a node's own flag, so the walk can stop at
  // a stale node.
  if (std::exchange(placementStale, true)) return;
  for (const auto& child : children) child->Moved();
}

void Node::Resized() {
  Moved();
  // Compare this number only for change: with two stretched children one call raises it by 3,
  // since each child raises it again.
  ++layoutRevision;
  if (parent) ++parent->layoutRevision;
  for (const auto& child : children) {
    if (child->anchors.min != child->anchors.max) child->Resized();
  }
}

}  // namespace qm
