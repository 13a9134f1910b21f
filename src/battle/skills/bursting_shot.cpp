/*
 * Turns an arriving bullet into a short-lived burst that carries the hit. The bullet spawns the
 * burst before or after its rest and passes it the hit through InitData, which arms the collider
 * and schedules the burst's own removal. Contacts then do the striking, and the first live enemy
 * disarms it.
 */
#include "battle/skills/bursting_shot.h"

#include "battle/enemies/enemy_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kRestSeconds = 0.1f;
constexpr float kBurstSeconds = 0.2f;

}  // namespace

QM_COMPONENT(BurstBulletController);
QM_COMPONENT(ExplosionController);
QM_COMPONENT(FarmAoeSkillController);

void BurstBulletController::Describe(Schema<BurstBulletController>& schema) {
  schema.Base<Bullet>().Field("burstsAtOnce", &BurstBulletController::burstsAtOnce);
}

Routine BurstBulletController::Arrive() {
  if (burstsAtOnce) SpawnBulletFx();
  co_await Seconds(kRestSeconds);
  if (!burstsAtOnce) SpawnBulletFx();
  ReturnToPool();
}

void BurstBulletController::SpawnBulletFx() {
  Pools().Spawn(BulletFx, Position())->Get<ExplosionController>()->InitData(shot.hit);
}

void ExplosionController::Describe(Schema<ExplosionController>& schema) {
  schema.Field("collider2D", &ExplosionController::collider2D)
      .Field("blastFx", &ExplosionController::blastFx)
      .Field("blastSfx", &ExplosionController::blastSfx)
      .Field("impactFx", &ExplosionController::impactFx);
}

void ExplosionController::InitData(const SkillHit& value) {
  hit = value;
  // An earlier use may have turned the collider off with its strike. The hit is stored first, so
  // that any contact finds the new values.
  collider2D->SetEnabled(true);
  Pools().Spawn(blastFx, Position());
  Audio().PlaySfx(blastSfx);
  Pools().Despawn(this, kBurstSeconds);
}

void ExplosionController::OnTriggerEnter(Collider& other) {
  const Ref<EnemyController> enemy = EnemyOf(other);
  // A dead enemy leaves the collider on, so the burst can still strike a live one.
  if (!enemy || !enemy->IsLive()) return;
  hit.Strike(*enemy);
  MarkVictim(*enemy);
  collider2D->SetEnabled(false);
}

void ExplosionController::MarkVictim(EnemyController& enemy) const {
  if (hit.slowTime) {
    // The mark is spawned with the enemy as an argument and removed on a timer: a slow of 4
    // seconds keeps it for 2.
    Pools().Despawn(Pools().Spawn(impactFx, enemy.Position(), 0, enemy), *hit.slowTime / 2);
  } else {
    Pools().Spawn(impactFx, enemy.BulletPos()->Position());
  }
}

void FarmAoeSkillController::OnTriggerEnter(Collider& other) {
  // Unlike the burst, this neither asks whether the enemy lives nor turns its collider off.
  if (const Ref<EnemyController> enemy = EnemyOf(other)) hit.Strike(*enemy);
}

}  // namespace qm
