#include "battle/enemies/range_enemy.h"

#include "battle/enemies/enemy_bullet.h"
#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kBulletScale = 0.8f;
constexpr float kBulletSpeedPerAttackSpeed = 10;

}  // namespace

QM_COMPONENT(RangeEnemy);

void RangeEnemy::Describe(Schema<RangeEnemy>& schema) {
  schema.Base<EnemyController>().Field("shotPosition", &RangeEnemy::shotPosition).Field("bullet", &RangeEnemy::bullet);
}

void RangeEnemy::Attack() {
  if (!target) return;
  const Ref<Node> shot = Pools().Spawn(bullet, shotPosition->Position());
  shot->SetScale(kBulletScale);
  const EnemyStats& stats = enemyData.stats;
  shot->Get<EnemyBullet>()->Setupdata(target, static_cast<int>(stats.atkDmg),
                                      static_cast<int>(stats.atkSpeed * kBulletSpeedPerAttackSpeed));
  Audio().PlaySfx(atkSfx);
}

}  // namespace qm
