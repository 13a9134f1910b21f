#pragma once

#include "core/singleton.h"

namespace qm {

class Mask;
class Text;

/// The progress bar of the "Loading" scene.
class LoadingSceneController : public Singleton<LoadingSceneController> {
 public:
  static void Describe(Schema<LoadingSceneController>& schema);

  /// From 0 to 1.
  void UpdateLoadingBar(float fillPercent);

 private:
  Ref<Mask> mask;
  Ref<Text> percentTxt;
};

/// A status panel of the "Loading" scene, with a text and a button.
class LoadingStatusController : public Singleton<LoadingStatusController> {
 public:
  static void Describe(Schema<LoadingStatusController>& schema);

  void ShowLoadingPanel(std::string status, Action callback);

 private:
  void OnClickPanel();

  Ref<Text> loadingStatus;
  Ref<Node> panel;
  Action OnClosePanelCallback;
};

}  // namespace qm
