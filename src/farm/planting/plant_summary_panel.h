#pragma once

#include "engine/scene/component.h"

namespace qm {

class Animator;
class FarmRsTooltipController;
class GrayButton;
class PetUiController;
class Skeleton;
class Text;
struct PlantData;

/// What a planting brings, drawn alike by the plant selector, the continue panel and the cancel panel: the growth
/// time, the water cost, the yield with its make-up, and the plant with its pet. A panel without one of the parts
/// leaves it out.
class PlantSummaryPanel : public Component {
 public:
  static void Describe(Schema<PlantSummaryPanel>& schema);

  /// Plays "Off", and 220 ms later hides the panel, or gives it back to its pool.
  Task<> ClosePanel();

 protected:
  enum class YieldRounding { Nearest, Down };
  /// The button is enabled exactly when the farm holds `water` or more than the planting costs.
  void DrawSummary(const PlantData& plant, int water, YieldRounding rounding);
  /// Before a plant is chosen.
  void DrawEmptySummary();

  Ref<Text> farmingTimeTxt, resourceTxt, waterCostTxt;
  Ref<GrayButton> confirmBtn;
  Ref<Skeleton> plantSkeleton;
  Ref<PetUiController> pet;
  Ref<FarmRsTooltipController> tooltipPanel;
  Ref<Animator> animator;
  /// Counts the openings, so that a closing that an opening has overtaken hides nothing.
  int openings = 0;
};

}  // namespace qm
