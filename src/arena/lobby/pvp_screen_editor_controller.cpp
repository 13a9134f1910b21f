/*
 * Adjusts the battle's canvas and cameras once, at start, when the window is tall enough for its
 * width.
 */
#include "arena/lobby/pvp_screen_editor_controller.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace qm {
namespace {

constexpr float kFieldHalfHeight = 6;
constexpr float kEffectsHalfHeight = 2.52f;

}  // namespace

QM_COMPONENT(PvpScreenEditorController);

void PvpScreenEditorController::Describe(Schema<PvpScreenEditorController>& schema) {
  using Self = PvpScreenEditorController;
  schema.Field("camera1", &Self::camera1).Field("camera2", &Self::camera2).Field("canvasScaler", &Self::canvasScaler);
}

// The ratio is height over width: 1920 by 1080 gives 0.5625 and changes nothing, while 1024 by 768
// gives 0.75 and is fitted. A reference that is not set is skipped.
void PvpScreenEditorController::OnStart() {
  const Vec2 screen = Screen::Size();
  if (screen.y / screen.x < kTallWindow) return;
  if (canvasScaler) canvasScaler->SetMatch(0);
  if (camera1) camera1->SetHalfHeight(kFieldHalfHeight);
  if (camera2) camera2->SetHalfHeight(kEffectsHalfHeight);
}

}  // namespace qm
