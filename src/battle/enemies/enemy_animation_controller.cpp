/*
 * Passes a clip's name, looping and speed on to the skeleton.
 */
#include "battle/enemies/enemy_animation_controller.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(EnemyAnimationController);

void EnemyAnimationController::Describe(Schema<EnemyAnimationController>& schema) {
  schema.Field("skeletonAnimation", &EnemyAnimationController::skeletonAnimation);
  schema.Field("originTimeScale", &EnemyAnimationController::originTimeScale);
}

// The overload without a speed ends here too, with a speed of 1, so an override of this one serves
// both.
void EnemyAnimationController::PlayAnimation(std::string_view anim, bool isLoop, float timeScale) {
  skeletonAnimation->Play(anim, {.loop = isLoop, .speed = timeScale});
}

}  // namespace qm
