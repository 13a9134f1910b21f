/*
 * Fills a bar by adding up its own 60 ms steps instead of reading a clock, so slow frames make it
 * last longer than asked.
 */
#include "tutorial/tutorial_loading_controller.h"

#include "core/loading_scene_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr int kStepMs = 60;
constexpr float kStepSeconds = kStepMs / 1000.0f;

}  // namespace

QM_COMPONENT(TutorialLoadingController);

void TutorialLoadingController::Describe(Schema<TutorialLoadingController>& schema) {
  using Self = TutorialLoadingController;
  schema.Field("descriptionTxt", &Self::descriptionTxt).Field("loadingBar", &Self::loadingBar);
}

Task<> TutorialLoadingController::LoadTutorial(std::string text, float time) {
  descriptionTxt->SetText(std::move(text));
  SetActive(true);
  float progress = 0;
  // A time of zero skips the loop and with it the division. For 2.5 s there are 42 steps, the last
  // drawn at 2.46 / 2.5 = 0.984.
  while (progress < time) {
    loadingBar->UpdateLoadingBar(progress / time);
    progress += kStepSeconds;
    co_await Delay(kStepMs);
  }
}

}  // namespace qm
