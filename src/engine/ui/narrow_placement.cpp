/*
 * Switches a node between two placements as its root canvas crosses a width. The wide placement is
 * recorded once, on creation. Place compares the width on enabling and in each LateUpdate but
 * touches the node only when the answer changes, so what other code sets in between stays until
 * the next crossing.
 */
#include "engine/ui/narrow_placement.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace qm {

QM_COMPONENT(NarrowPlacement);

void NarrowPlacement::Describe(Schema<NarrowPlacement>& schema) {
  schema.Field("belowWidth", &NarrowPlacement::belowWidth)
      .Field("anchor", &NarrowPlacement::anchor)
      .Field("pivot", &NarrowPlacement::pivot)
      .Field("position", &NarrowPlacement::position)
      .Field("size", &NarrowPlacement::size)
      .Field("scale", &NarrowPlacement::scale);
}

void NarrowPlacement::OnCreate() {
  const Node& node = GetNode();
  wideAnchors = node.Anchors();
  widePivot = node.Pivot();
  widePosition = node.AnchoredPosition();
  wideSizeDelta = node.SizeDelta();
  wideScale = node.Scale();
}

void NarrowPlacement::Place() {
  const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
  // Without a root canvas the node counts as wide, and so does a canvas exactly belowWidth across.
  const bool nowNarrow = canvas && canvas->GetNode().Size().x < belowWidth;
  if (nowNarrow == narrow) return;
  narrow = nowNarrow;
  Node& node = GetNode();
  if (!narrow) {
    node.SetAnchors(wideAnchors);
    node.SetPivot(widePivot);
    node.SetSizeDelta(wideSizeDelta);
    node.SetAnchoredPosition(widePosition);
    node.SetScale(wideScale);
    return;
  }
  // Read before the anchors change, since a size held as a delta from the anchors changes with
  // them.
  const Vec2 sizeNow = node.Size();
  if (anchor) node.SetAnchors({*anchor, *anchor});
  if (pivot) node.SetPivot(*pivot);
  node.SetSize(size.value_or(sizeNow));
  if (position) node.SetAnchoredPosition(*position);
  if (scale) node.SetScale(*scale);
}

}  // namespace qm
