/*
 * Shows the collected leaves as a number and as the filled part of a bar. AddLeaf and ReduceLeaf
 * take amounts, not totals, so the caller has to report its changes one by one. Both end in
 * Redraw, which derives the text and the fill from the count.
 */
#include "battle/leaves/leaf_progress_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr Vec2 kBounceScale{1.4f};
constexpr float kBounceSeconds = 0.15f;

}  // namespace

QM_COMPONENT(LeafProgressController);

void LeafProgressController::Describe(Schema<LeafProgressController>& schema) {
  using Self = LeafProgressController;
  schema.Field("progress", &Self::progress).Field("leafQuantityTxt", &Self::leafQuantityTxt);
  schema.Field("leafIcon", &Self::leafIcon).Field("fullLeafFx", &Self::fullLeafFx);
}

void LeafProgressController::SetupData(int capacity) {
  maxLeaf = capacity;
  Redraw();
  // Redraw has just filled the bar from the kept count, so the fill can only be emptied after it.
  progress->SetFillAmount(0);
}

void LeafProgressController::AddLeaf(int leaf) {
  curLeaf = std::min(curLeaf + leaf, maxLeaf);
  if (curLeaf == maxLeaf) fullLeafFx->SetActive(true);
  Redraw();
}

void LeafProgressController::ReduceLeaf(int leaf) {
  curLeaf -= leaf;
  fullLeafFx->SetActive(false);
  Redraw();
}

void LeafProgressController::Redraw() {
  leafQuantityTxt->SetText(fmt::format("x{}", curLeaf));
  // Both counts are integers, so without the casts 3 of 10 would give 0 and not 0.3. A capacity of
  // 0 shows an empty bar and avoids the division.
  progress->SetFillAmount(maxLeaf > 0 ? static_cast<float>(curLeaf) / static_cast<float>(maxLeaf) : 0);
}

void LeafProgressController::ScaleLeafIcon() {
  // The icon is captured by value because this runs after the method has returned.
  const auto settle = [icon = leafIcon] { Tween::Scale(icon, Vec2(1), kBounceSeconds); };
  Tween::Scale(leafIcon, kBounceScale, kBounceSeconds, {.onEnd = settle});
}

}  // namespace qm
