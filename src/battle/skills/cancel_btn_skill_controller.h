#pragma once

#include "engine/skeleton/skeleton.h"
#include "engine/ui/pointer_events.h"

namespace qm {

/// The drop zone that a skill button shows while its skill is aimed. It keeps whether a release would cancel.
class CancelBtnSkillController : public Component, public HoverHandler {
 public:
  static void Describe(Schema<CancelBtnSkillController>& schema);

  bool IsCancelSkill() const { return isCancelSkill; }
  void SetIsCancelSkill(bool value) { isCancelSkill = value; }
  /// Whether it reacts to the pointer entering it; it stops whenever it is hidden.
  void SetCancelSkill(bool cancel) { canCancelSkill = cancel; }

  void CancelSkill();
  void DontCancelSkill();
  void OnClickCancelBtn();

 private:
  void OnEnable() override { isCancelSkill = false; }
  void OnDisable() override { canCancelSkill = false; }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Ref<Skeleton> btnSkeletonFx;
  bool isCancelSkill = false;
  bool canCancelSkill = false;
};

}  // namespace qm
