/*
 * Keeps the cancel flag in step with the zone's animation as the pointer enters, leaves or clicks;
 * the aiming skill reads that flag at release.
 */
#include "battle/skills/cancel_btn_skill_controller.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/hit_test.h"

namespace qm {

QM_COMPONENT(CancelBtnSkillController);

void CancelBtnSkillController::Describe(Schema<CancelBtnSkillController>& schema) {
  schema.Field("btnSkeletonFx", &CancelBtnSkillController::btnSkeletonFx)
      .Handler("OnClickCancelBtn", &CancelBtnSkillController::OnClickCancelBtn);
}

void CancelBtnSkillController::CancelSkill() {
  btnSkeletonFx->Loop("cooldown");
  isCancelSkill = true;
}

void CancelBtnSkillController::DontCancelSkill() {
  btnSkeletonFx->Loop("click");
  isCancelSkill = false;
}

void CancelBtnSkillController::OnClickCancelBtn() {
  // A click sets the flag even while the zone is unarmed, since arming only guards the pointer's
  // entry. The animation plays once here instead of looping.
  btnSkeletonFx->Play("cooldown");
  isCancelSkill = true;
}

void CancelBtnSkillController::OnPointerEnter(const PointerEvent& /*event*/) {
  if (canCancelSkill) CancelSkill();
}

// A finger that is lifted here also leaves, and that must still cancel.
void CancelBtnSkillController::OnPointerExit(const PointerEvent& event) {
  if (UiNodeAt(event.position) != &GetNode()) DontCancelSkill();
}

}  // namespace qm
