/*
 * Opens the wheel's panel on the farm, from a tap or when spinning is resumed. Both ways go
 * through SpawnPanel, which picks the template by the tutorial's progress.
 */
#include "farm/spin/farm_spin_btn_controller.h"

#include "data/data_controller.h"
#include "engine/scene/component_registry.h"
#include "farm/spin/farm_spin_controller.h"

namespace qm {

QM_COMPONENT(FarmSpinBtnController);

void FarmSpinBtnController::Describe(Schema<FarmSpinBtnController>& schema) {
  schema.Field("farmSpin", &FarmSpinBtnController::farmSpin);
  schema.Field("farmSpinTutorialPanel", &FarmSpinBtnController::farmSpinTutorialPanel);
  schema.Handler("OnClickSpinBtn", &FarmSpinBtnController::OnClickSpinBtn);
}

Ref<Node> FarmSpinBtnController::SpawnPanel() {
  const Template& panel = Data().HasCompleteTutorial(kAttackLesson) ? farmSpin : farmSpinTutorialPanel;
  const Ref<Node>& canvas = Farm().cameraCanvas;
  const Ref<Node> copy = panel.Instantiate(canvas);
  // The count includes the copy: of five children it takes index 3, under the last. Alone on the
  // canvas, -1 is raised to 0.
  copy->SetSiblingIndex(std::max(0, canvas->ChildCount() - 2));
  return copy;
}

void FarmSpinBtnController::OnContinueSpin() {
  const FarmSpinning status = Data().farmSpinningStatus;
  if (status == FarmSpinning::Still) return;
  const Ref<Node> panel = SpawnPanel();
  // Spinning by hand only reopens the panel.
  if (status == FarmSpinning::Automatic) panel->Get<FarmSpinController>()->OnContinueAutoSpin();
}

}  // namespace qm
