#include "engine/ui/narrow_placement.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace qm {

QM_COMPONENT(NarrowPlacement);

void NarrowPlacement::Describe(Schema<NarrowPlacement>& schema) {
  schema.Field("belowWidth", &NarrowPlacement::belowWidth)
      .Field("anchor", &NarrowPlacement::anchor)
      .Field("pivot", &NarrowPlacement::pivot)
      .Field("position", &NarrowPlacement::position);
}

void NarrowPlacement::OnCreate() {
  const Node& node = GetNode();
  wide = {.anchors = node.Anchors(), .pivot = node.Pivot(), .position = node.AnchoredPosition()};
}

void NarrowPlacement::Place() {
  const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
  const bool nowNarrow = canvas && canvas->GetNode().Size().x < belowWidth;
  if (nowNarrow == narrow) return;
  narrow = nowNarrow;
  Apply(GetNode(), narrow ? Placement{.anchors = {anchor, anchor}, .pivot = pivot, .position = position} : wide);
}

void NarrowPlacement::Apply(Node& node, const Placement& placement) {
  const Vec2 size = node.Size();
  node.SetAnchors(placement.anchors);
  node.SetPivot(placement.pivot);
  node.SetSize(size);
  node.SetAnchoredPosition(placement.position);
}

}  // namespace qm
