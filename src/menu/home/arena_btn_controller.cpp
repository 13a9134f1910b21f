/*
 * Holds whether the arena is unlocked and sends a tap to the StoryMode above it in the scene, to a
 * different method for each state.
 */
#include "menu/home/arena_btn_controller.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "menu/home/story_mode.h"

namespace qm {

QM_COMPONENT(ArenaBtnController);

void ArenaBtnController::Describe(Schema<ArenaBtnController>& schema) {
  schema.Field("lockMarks", &ArenaBtnController::lockMarks);
  schema.Handler("OnClickArenaBtn", &ArenaBtnController::OnClickArenaBtn);
}

void ArenaBtnController::SetUnlock(bool unlocked) {
  hasUnlock = unlocked;
  // The button starts with its locked look, so only the way to unlocked needs any change to the
  // images and marks.
  if (!unlocked) return;
  for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>()) image->SetGrey(false);
  for (const Ref<Node>& mark : lockMarks) mark->SetActive(false);
}

void ArenaBtnController::OnClickArenaBtn() {
  const Ref<StoryMode> home = GetNode().GetInParents<StoryMode>();
  hasUnlock ? home->OnClickPvP() : home->OnClickLockPvpPanel();
}

}  // namespace qm
