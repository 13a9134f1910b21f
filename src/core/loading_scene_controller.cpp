/*
 * Drives a progress bar and a status panel. The bar is redrawn from a fraction on each call, while
 * the panel keeps a callback from ShowLoadingPanel until a click runs it.
 */
#include "core/loading_scene_controller.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr float kBarWidth = 1380;

}  // namespace

QM_COMPONENT(LoadingSceneController);
QM_COMPONENT(LoadingStatusController);

void LoadingSceneController::Describe(Schema<LoadingSceneController>& schema) {
  schema.Field("mask", &LoadingSceneController::mask).Field("percentTxt", &LoadingSceneController::percentTxt);
}

void LoadingSceneController::UpdateLoadingBar(float fillPercent) {
  if (!mask) return;
  // The bar is uncovered by shrinking the right inset: 0.25 leaves 0.75 * 1380 = 1035, and 1
  // leaves none.
  mask->SetInsets({.right = (1 - fillPercent) * kBarWidth});
  // The cast cuts off the fraction, so 0.999 still reads 99%.
  percentTxt->SetText(fmt::format("{}%", static_cast<int>(fillPercent * 100)));
}

void LoadingStatusController::Describe(Schema<LoadingStatusController>& schema) {
  schema.Field("loadingStatus", &LoadingStatusController::loadingStatus)
      .Field("panel", &LoadingStatusController::panel)
      .Handler("OnClickPanel", &LoadingStatusController::OnClickPanel);
}

void LoadingStatusController::ShowLoadingPanel(std::string status, Action callback) {
  loadingStatus->SetText(std::move(status));
  OnClosePanelCallback = std::move(callback);
  panel->SetActive(true);
}

void LoadingStatusController::OnClickPanel() {
  // Runs a copy, so that a callback which replaces the stored one does not destroy itself midway.
  // An empty one is skipped.
  if (const Action callback = OnClosePanelCallback) callback();
  panel->SetActive(false);
}

}  // namespace qm
