/*
 * Applies a skill's hit to one enemy, and finds the enemy behind a collider.
 */
#include "battle/skills/skill_hit.h"

#include "battle/enemies/enemy_controller.h"

namespace qm {
namespace {

constexpr float kSlowPercent = 40;

}  // namespace

void SkillHit::Strike(EnemyController& enemy) const {
  // This tests whether a time is set, not its size: a stored 0 still calls Stun.
  if (stunTime) enemy.Stun(*stunTime);
  enemy.TakeDamage(damage, {}, {}, {});
  if (slowTime) enemy.Slow(*slowTime, kSlowPercent);
}

Ref<EnemyController> EnemyOf(const Collider& collider) {
  return collider.HasTag("enemy") ? collider.Get<EnemyController>() : nullptr;
}

}  // namespace qm
