/*
 * Chooses the hand by the parity of completed attacks and the side by the target's x, and leaves
 * the rest to PlantController.
 */
#include "battle/plants/plant_2_hand.h"

#include "battle/enemies/enemy_controller.h"
#include "battle/plants/plant_rules.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(Plant2Hand);

void Plant2Hand::Describe(Schema<Plant2Hand>& schema) {
  schema.Base<PlantController>().Field("shotPosition2", &Plant2Hand::shotPosition2);
}

void Plant2Hand::PlayAttackAnimation() {
  // The name must stay put while its animation plays, since OnCompleteAnimation compares against
  // it.
  if (isPlayingAnim) return;
  const bool facesLeft = target && target->Position().x < Position().x;
  // With one attack completed and the target to the left, this gives atkL2.
  atkAnimName = fmt::format("{}{}", facesLeft ? "atkL" : "atkR", UsesSecondHand() ? 2 : 1);
  PlantController::PlayAttackAnimation();
}

void Plant2Hand::ShootBullet() {
  const int criticalDmg = DrawCriticalDamage(Stats(), GetDamage());
  if (target) FireFrom(UsesSecondHand() ? *shotPosition2 : *shotPosition, criticalDmg);
}

void Plant2Hand::OnCompleteAnimation(const std::string& animationName) {
  PlantController::OnCompleteAnimation(animationName);
  // Counting at completion keeps the hand the same for the animation and the shot fired during it.
  if (animationName == atkAnimName) ++atkCount;
}

}  // namespace qm
