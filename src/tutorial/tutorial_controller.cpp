/*
 * Tells the story with one counter, tutorialIndex, which picks both the picture and the text of a
 * page. Begin shows the first page after a second, and OnNextTutorial then either completes the
 * text or moves the counter on. Around GAMEPLAY_TUT_INDEX the story canvas gives way to the battle
 * and comes back after it. The last page and the skip both end in ShowFreePlants.
 */
#include "tutorial/tutorial_controller.h"

#include "core/constants_data.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "tutorial/tutorial_loading_controller.h"
#include "ui/vertex_reveal_animation.h"

namespace qm {
namespace {

constexpr int kOpeningMs = 1000;
constexpr float kInterludeSeconds = 2.5f;

}  // namespace

QM_COMPONENT(TutorialController);

void TutorialController::Describe(Schema<TutorialController>& schema) {
  using Self = TutorialController;
  schema.Field("descriptionTxt", &Self::descriptionTxt).Field("strEntryName", &Self::strEntryName);
  schema.Field("tutorialImg", &Self::tutorialImg).Field("tutorialSprites", &Self::tutorialSprites);
  schema.Field("storyCanvasTut", &Self::storyCanvasTut).Field("gamePlayTut", &Self::gamePlayTut);
  schema.Field("heroPanel", &Self::heroPanel).Field("tutLoading", &Self::tutLoading);
  schema.Handler("OnNextTutorial", &Self::OnNextTutorial).Handler("OnCloseTutorial", &Self::OnCloseTutorial);
  schema.AfterRead(&Self::CheckPictures);
}

void TutorialController::CheckPictures() {
  // With the battle at 4 this asks for 7 pictures: 0 to 3 before it, 4 and 5 whose indices only
  // lend their texts to the interludes, and 6 after it.
  if (std::ssize(tutorialSprites) < GAMEPLAY_TUT_INDEX + 3) {
    throw std::invalid_argument("the story needs a picture after its battle");
  }
}

Task<> TutorialController::Begin() {
  co_await Delay(kOpeningMs);
  // A quick hand may have skipped the story, or turned its first page, by now.
  if (IsActive() && tutorialIndex == 0) StartTutorial();
}

void TutorialController::StartTutorial() {
  // Clears the previous page's picture, which would otherwise stay beside the new one.
  for (Node& shown : tutorialImg->Children()) shown.Destroy();
  tutorialSprites[tutorialIndex].Instantiate(tutorialImg);
  descriptionTxt->Get<Text>()->SetText(CurrentText());
  descriptionTxt->StartAnimateVertexFadeInColors();
}

Task<> TutorialController::OnNextTutorial() {
  if (!descriptionTxt->HasComplete()) co_return descriptionTxt->StopAnimateVertexFadeInColors();
  // With 7 pictures the last index is 6, so a tap on page 6 ends the story before the counter can
  // leave the list.
  if (tutorialIndex >= std::ssize(tutorialSprites) - 1) {
    storyCanvasTut->SetActive(false);
    co_return ShowFreePlants();
  }

  ++tutorialIndex;
  if (tutorialIndex == GAMEPLAY_TUT_INDEX) {
    storyCanvasTut->SetActive(false);
    co_await ShowInterlude();
    co_return gamePlayTut->SetActive(true);
  }
  if (tutorialIndex == GAMEPLAY_TUT_INDEX + 1) {
    gamePlayTut->SetActive(false);
    co_await ShowInterlude();
    // Must come after the interlude, which reads text 5 through the counter. The story then
    // resumes with page 6.
    ++tutorialIndex;
  }
  storyCanvasTut->SetActive(true);
  StartTutorial();
}

void TutorialController::OnCloseTutorial() {
  if (!descriptionTxt->HasComplete()) descriptionTxt->StopAnimateVertexFadeInColors();
  tutorialImg->SetActive(false);
  ShowFreePlants();
}

Task<> TutorialController::ShowInterlude() {
  co_await tutLoading->LoadTutorial(CurrentText(), kInterludeSeconds);
  tutLoading->SetActive(false);
}

std::string TutorialController::CurrentText() const {
  // The counter is appended to the entry name, so index 4 reads `tut_cutscene_4` under the default
  // name.
  return Localize(ConstantsData::STR_TABLE_TUTORIAL, fmt::format("{}{}", strEntryName, tutorialIndex));
}

void TutorialController::ShowFreePlants() {
  heroPanel->SetActive(true);
  // Besides hiding the story, this makes the IsActive check in Begin fail, so a skip within the
  // first second is not followed by page 0.
  SetActive(false);
}

}  // namespace qm
