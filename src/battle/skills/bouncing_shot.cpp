/*
 * Carries one shot through three pooled objects. The bullet turns its collider on at arrival,
 * waits for touches to fill its list, and strikes the nearest enemy. If that one keeps some
 * health, an area spawned at the landing point gathers enemies anew and sends bolts to those in
 * range. Bolts start no further area, so the chain ends with them. Since the objects are reused,
 * each start must reset what the last use left behind.
 */
#include "battle/skills/bouncing_shot.h"

#include "battle/enemies/enemy_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kBulletGatherSeconds = 0.15f;
constexpr int kAreaGatherMs = 100;
constexpr float kBounceRange = 3;
constexpr Vec3 kBoltHeight{0, 1, 0};
constexpr float kBoltSpeed = 5;
constexpr float kExplosionSeconds = 0.2f;

/// An enemy counts as live until the frame after a fatal hit.
bool Survived(const EnemyController& enemy) { return enemy.GetEnemyData().stats.currentHP > 0; }

}  // namespace

QM_COMPONENT(BounceBulletController);
QM_COMPONENT(AoeController);
QM_COMPONENT(BounceAoeController);
QM_COMPONENT(BounceFxController);

void BounceBulletController::Describe(Schema<BounceBulletController>& schema) {
  schema.Base<Bullet>()
      .Field("collider2D", &BounceBulletController::collider2D)
      .Field("bounceAoe", &BounceBulletController::bounceAoe)
      .Field("burstsWhereItLands", &BounceBulletController::burstsWhereItLands);
}

Routine BounceBulletController::Arrive() {
  // A reused bullet still holds the enemies of its last flight, so the list is emptied before the
  // collider can add new ones.
  enemiestList = {};
  collider2D->SetEnabled(true);
  co_await Seconds(kBulletGatherSeconds);
  HandleCollision(enemiestList.GetNearestEnemy(Position()));
}

void BounceBulletController::OnTouch(Collider& other) {
  if (const Ref<EnemyController> enemy = EnemyOf(other)) enemiestList.CheckAndAdd(enemy);
}

void BounceBulletController::HandleCollision(const Ref<EnemyController>& target) {
  // Copied first, because the bullet returns to the pool before the effects and the area are
  // spawned from this point.
  const Vec3 landing = Position();
  ReturnToPool();
  if (burstsWhereItLands) Pools().Spawn(BulletFx, landing);
  // Nothing was in reach at landing, so there is no strike and no bounce.
  if (!target) return;
  shot.hit.Strike(*target);
  if (!burstsWhereItLands) Pools().Spawn(BulletFx, target->BulletPos()->Position());
  if (!Survived(*target)) return;
  Pools().Spawn(bounceAoe, landing)->Get<BounceAoeController>()->InitData(target, shot.bounceNumber, shot.hit);
}

void AoeController::OnTriggerEnter(Collider& other) {
  if (const Ref<EnemyController> enemy = EnemyOf(other)) enemiestList.CheckAndAdd(enemy);
}

void BounceAoeController::Describe(Schema<BounceAoeController>& schema) {
  schema.Field("bounceFx", &BounceAoeController::bounceFx).Field("lightningSfx", &BounceAoeController::lightningSfx);
}

Task<> BounceAoeController::InitData(SpawnRef<EnemyController> startEnemy, int bounceNumber, SkillHit hit) {
  enemiestList = {};
  // Gives the fresh collider time to report contacts. The struck enemy may vanish meanwhile, so it
  // is locked only afterwards.
  co_await Delay(kAreaGatherMs);
  BounceDamage(startEnemy.Lock(), bounceNumber, hit);
}

// An entry that is passed over still uses up its bolt.
void BounceAoeController::BounceDamage(const Ref<EnemyController>& startEnemy, int bounceNumber, SkillHit hit) {
  // Whole-number halving: 25 becomes 12, and 1 becomes 0. The hit is a copy, so the caller's stays
  // as it was.
  hit.damage /= 2;
  // With a bounce number of 3 and a list of the struck enemy, B, C and D, only the first three are
  // looked at: B and C can get bolts, and D gets none.
  for (const SpawnRef<EnemyController>& entry : enemiestList.List() | std::views::take(bounceNumber)) {
    const Ref<EnemyController> enemy = entry.Lock();
    if (!enemy || enemy == startEnemy) continue;
    // Measured in the plane without depth; an enemy at exactly 3 is out of range.
    if (glm::distance(Vec2(enemy->Position()), Vec2(Position())) >= kBounceRange) continue;
    Pools().Spawn(bounceFx, Position() + kBoltHeight)->Get<BounceFxController>()->InitData(enemy, hit);
    Audio().PlaySfx(lightningSfx);
  }
  Pools().Despawn(this);
}

void BounceFxController::Describe(Schema<BounceFxController>& schema) {
  schema.Field("explosionFx", &BounceFxController::explosionFx)
      .Field("sparesTheDead", &BounceFxController::sparesTheDead);
}

void BounceFxController::InitData(const Ref<EnemyController>& target, const SkillHit& value) {
  enemy = target;
  hit = value;
  StartRoutine(Leap(target->Position() + kBoltHeight));
}

Routine BounceFxController::Leap(Vec2 destination) {
  co_await FlyTo(destination, kBoltSpeed);
  // Must precede the return to the pool, since the blast may need the bolt's own position.
  Explosion();
  ReturnToPool();
}

void BounceFxController::Explosion() {
  if (sparesTheDead && !(enemy && enemy->IsLive())) return;
  // If the enemy is gone, the blast shows where the bolt ended and hurts nobody.
  const Vec3 impact = enemy ? enemy->Position() + kBoltHeight : Position();
  Pools().Despawn(Pools().Spawn(explosionFx, impact), kExplosionSeconds);
  if (enemy) hit.Strike(*enemy);
}

}  // namespace qm
