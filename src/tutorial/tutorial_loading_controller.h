#pragma once

#include "engine/scene/component.h"

namespace qm {

class LoadingSceneController;
class Text;

/// The screen between the story and its battle. It loads nothing: its bar only gives the player time to read.
class TutorialLoadingController : public Component {
 public:
  static void Describe(Schema<TutorialLoadingController>& schema);

  /// Shows the screen and fills its bar in about `time` seconds. The caller hides it.
  Task<> LoadTutorial(std::string text, float time);

 private:
  Ref<Text> descriptionTxt;
  Ref<LoadingSceneController> loadingBar;
};

}  // namespace qm
