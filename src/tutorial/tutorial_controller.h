#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class TutorialLoadingController;
class VertexRevealAnimation;

/// Tells the opening story, a page to a tap, with the scripted battle in its middle and the free plants at its end.
/// Nothing of its progress is saved. It is done with once it has shown the plants, and then deactivates its node.
class TutorialController : public Component {
 public:
  /// The index whose text leads into the battle. The next one leads out of it, and neither shows its picture.
  static constexpr int GAMEPLAY_TUT_INDEX = 4;

  static void Describe(Schema<TutorialController>& schema);

  /// Shows the current page and begins to reveal its text.
  void StartTutorial();
  /// Completes a text that is still appearing, or else goes on. For a tap, and for the end of the battle.
  Task<> OnNextTutorial();
  /// Skips to the free plants.
  void OnCloseTutorial();

 private:
  void CheckPictures();
  void OnStart() override { Begin(); }
  Task<> Begin();
  /// The loading screen, with the text of the current index.
  Task<> ShowInterlude();
  std::string CurrentText() const;
  void ShowFreePlants();

  Ref<VertexRevealAnimation> descriptionTxt;
  /// Holds the current picture, a little moving scene.
  Ref<Node> tutorialImg;
  /// One for each text.
  std::vector<Template> tutorialSprites;
  Ref<Node> storyCanvasTut, gamePlayTut, heroPanel;
  Ref<TutorialLoadingController> tutLoading;
  std::string strEntryName = "tut_cutscene_";

  int tutorialIndex = 0;
};

}  // namespace qm
