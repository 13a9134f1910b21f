#pragma once

#include "engine/scene/component.h"

namespace qm {

class Camera;
class Canvas;

/// Fits the arena's battle to a window that is tall for its width: the canvas keeps its width, and both cameras show
/// more.
class PvpScreenEditorController : public Component {
 public:
  static void Describe(Schema<PvpScreenEditorController>& schema);

  /// From this height for each unit of width on.
  static constexpr float kTallWindow = 0.6f;

 private:
  void OnStart() override;

  Ref<Camera> camera1, camera2;
  Ref<Canvas> canvasScaler;
};

}  // namespace qm
