/*
 * Registers an enemy whose attack fires its bullet from shotPosition, at a speed that grows with
 * its attack speed.
 */
#include "battle/enemies/range_enemy.h"

#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kBulletSpeedPerAttackSpeed = 10;

}  // namespace

QM_COMPONENT(RangeEnemy);

void RangeEnemy::Describe(Schema<RangeEnemy>& schema) {
  schema.Base<EnemyController>().Field("shotPosition", &RangeEnemy::shotPosition).Field("bullet", &RangeEnemy::bullet);
}

// An attack speed of 1.5 gives the shot a speed of 15.
void RangeEnemy::Attack() { Fire(bullet, *shotPosition, kBulletSpeedPerAttackSpeed, kBulletScale); }

}  // namespace qm
