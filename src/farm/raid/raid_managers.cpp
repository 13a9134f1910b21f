/*
 * Starts and ends the guided raid in both raid scenes. The shared OnStart moves the mask and
 * button onto the slot that the derived panel names through Target; that panel's click handler
 * then raids the slot and hides the guide.
 */
#include "farm/raid/raid_managers.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"

namespace qm {

QM_COMPONENT(FarmingAttackManager);
QM_COMPONENT(FarmingStealManager);
QM_COMPONENT(FarmAttackTutorialPanel);
QM_COMPONENT(FarmStealTutorialPanel);

void FarmingStealManager::BackToFarm() { Scenes::LoadAlone("Farming"); }

void RaidTutorialPanel::OnStart() {
  // For an ordinary spin nothing is moved or shown by this panel.
  if (!Data().GetFarmSpinData()->isTut) return;
  const Vec3 at = Target().Position();
  focusMask->SetPosition(at);
  focusBtn->SetPosition(at);
  tutPanel->SetActive(true);
}

void FarmAttackTutorialPanel::Describe(Schema<FarmAttackTutorialPanel>& schema) {
  DescribePanel(schema, &FarmAttackTutorialPanel::slot);
  schema.Handler("OnClickAttack", &FarmAttackTutorialPanel::OnClickAttack);
}

void FarmAttackTutorialPanel::OnClickAttack() {
  slot->OnAttackAsTutorial();
  tutPanel->SetActive(false);
}

void FarmStealTutorialPanel::Describe(Schema<FarmStealTutorialPanel>& schema) {
  DescribePanel(schema, &FarmStealTutorialPanel::slot);
  schema.Handler("OnClickSteal", &FarmStealTutorialPanel::OnClickSteal);
}

void FarmStealTutorialPanel::OnClickSteal() {
  slot->OnStealAsTutorial();
  tutPanel->SetActive(false);
}

}  // namespace qm
