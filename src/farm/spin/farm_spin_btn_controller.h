#pragma once

#include "engine/scene/template.h"
#include "farm/farming_manager.h"

namespace qm {

/// The farm's button that opens the wheel: the guided one until the first attack outcome has been explained. It opens
/// the wheel again by itself when the farm loads after a raid that interrupted the spinning.
class FarmSpinBtnController : public Component, public FarmSpinButton {
 public:
  static void Describe(Schema<FarmSpinBtnController>& schema);

  static constexpr int kAttackLesson = 218;

  void OnClickSpinBtn() { SpawnSpinPanel(); }
  /// Under the farm's camera canvas, below its last child.
  Ref<Node> SpawnPanel();
  void SpawnSpinPanel() override { SpawnPanel(); }
  void ResumeSpinning() override { OnContinueSpin(); }
  void OnContinueSpin();

 private:
  Template farmSpin, farmSpinTutorialPanel;
};

}  // namespace qm
