/*
 * Launches a plant's shot and settles its hit. Setupdata has to follow each spawn, because it
 * replaces the callbacks, damage and direction that a pooled bullet may still hold; OnTouch reads
 * them on contact.
 */
#include "battle/plants/character_bullet.h"

#include "battle/enemies/enemy_controller.h"
#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kUnitsPerSpeed = 0.7f;
constexpr int kLeftFacingPlayer = 2;

}  // namespace

QM_COMPONENT(CharacterBullet);

void CharacterBullet::Setupdata(const EnemyController& target, Shot shot) {
  lifeStealCallback = std::move(shot.lifeStealCallback);
  dmgTrackingCallback = std::move(shot.dmgTrackingCallback);
  // The direction is measured from where the bullet stands now, so it must already be at the
  // muzzle.
  bulletData = {.direct = target.BulletPos()->Position() - Position(),
                .speed = shot.speed,
                .damage = shot.damage,
                .isIgnoreDef = shot.ignoreDef,
                .isCritical = shot.criticalDmg > 0,
                .criticalDmg = std::max(shot.criticalDmg, 0)};
  // Set for both sides, since a reused bullet may still be mirrored.
  GetNode().SetScale({shot.playerId == kLeftFacingPlayer ? -1 : 1, 1});
  PointAlong(bulletData.direct);
  // A speed of 10 flies at 7.
  FlyStraight(static_cast<float>(shot.speed) * kUnitsPerSpeed);
}

bool CharacterBullet::Touches(const Collider& other) const { return other.HasTag(ConstantsData::EnemyTag); }

void CharacterBullet::OnTouch(Collider& other) {
  const Ref<EnemyController> enemy = Touches(other) ? other.Get<EnemyController>() : nullptr;
  // A tagged collider without an EnemyController does not stop the bullet.
  if (!enemy) return;
  Audio().PlayHitAudio();
  const HitFlags flags{.ignoreDef = bulletData.isIgnoreDef, .isCritical = bulletData.isCritical};
  if (bulletData.isCritical) {
    enemy->TakeDamage(bulletData.criticalDmg, flags, lifeStealCallback, {});
  } else {
    enemy->TakeDamage(bulletData.damage, flags, lifeStealCallback, dmgTrackingCallback);
  }
  Burst(Position());
}

}  // namespace qm
