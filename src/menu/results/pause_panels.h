#pragma once

#include "engine/animation/tween.h"
#include "ui/ui_view.h"

namespace qm {

/// Asks whether to give the battle up. Game time stands still from its slide in to the end of its slide out, and for
/// good once the player leaves: that is what keeps the battle from sending a result.
class QuitPanelController : public UIView {
 public:
  static void Describe(Schema<QuitPanelController>& schema);

  void OnShow() override;
  void OnHide() override;

 private:
  void SlideTo(Vec3 position, Action onEnd = {});
  void OnClickContinueCallback();
  void BacktoHome();

  Ref<Node> panel;
  Tween slide;
  bool isLeaving = false;
};

/// Stops a lane battle, and leads to the quit panel. A hidden node of the battle scene.
class PausePanelController : public UIView {
 public:
  static void Describe(Schema<PausePanelController>& schema);

  void OnShow() override;
  void OnHide() override;

 private:
  void OnClickEscape();

  Ref<QuitPanelController> quitPanel;
};

}  // namespace qm
