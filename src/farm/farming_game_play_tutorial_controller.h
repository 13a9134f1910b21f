#pragma once

#include "engine/scene/component.h"

namespace qm {

class FarmingSlotController;

/// Walks a first visitor once through the farm: an empty bed, a plant, the planting, the growth, a zombie, the harvest
/// and the wheel. Each step covers the screen but for its target, and the button over the target does the real thing.
/// It waits for the farm's first copy; with no empty bed or no plant to offer it ends at once, and so it does when its
/// planting is refused, rather than wait on a real growth. From the farm's first copy until the harvest it takes every
/// tap that is not its own.
/// The farm's tutorial is saved as done when it starts, so that a player who leaves halfway is not sent back.
class FarmingGamePlayTutorialController : public Component {
 public:
  static void Describe(Schema<FarmingGamePlayTutorialController>& schema);

  static constexpr int kFarmTutorial = 200;

  Task<> OnClickSelectFrmSlot();
  Task<> OnClickSelectPlant();
  Task<> OnClickFarmBtn();
  Task<> OnClickProgressPanel();
  void OnClickZombiePanel();
  void OnClickHarvest();
  void OnClickSpinPanel();

  const Ref<FarmingSlotController>& CurrentSlot() const { return currentSlot; }

 private:
  void OnStart() override { Begin(); }
  Task<> Begin();
  Task<> HoldOnceTheFarmIsReady();
  bool IsGrowing() const;
  Routine WaitForHarvest();
  Task<> ShowSpinPanelLater();
  void End();

  Ref<Node> selectFarmSlotPanel, selectPlantPanel, selectFarmBtnPanel, progressPanel, zombiePanel, harvestBlockPanel,
      harvestPanel, spinPanel;
  Ref<Node> selectFarmFocus, selectPlantFocus, progressFocus, zombieFocus, harvestFocus;
  Ref<Node> selectFarmFocusBtn, selectPlantFocusBtn, zombieFocusBtn, harvestFocusBtn;
  /// Lies under the step panels and over the farm, from its first copy until the harvest, whose panels are the
  /// player's.
  Ref<Node> holdPanel;
  std::vector<Ref<FarmingSlotController>> farmingSlots;
  Ref<FarmingSlotController> currentSlot;
};

}  // namespace qm
