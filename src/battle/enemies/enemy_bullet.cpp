/*
 * Flies a shot at a plant and settles the hit on arrival. The aim is fixed at launch, while the
 * damage goes to the plant itself. A shield of that same plant ends the flight early, with the hit
 * effect but without damage.
 */
#include "battle/enemies/enemy_bullet.h"

#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

/// From a plant's feet to where it is hit.
constexpr Vec3 kHitOffset{0.1f, 0.3f, -0.1f};

}  // namespace

QM_COMPONENT(EnemyBullet);

void EnemyBullet::Setupdata(Ref<PlantController> plant, int damage, int speed, Action callback) {
  target = std::move(plant);
  if (!target) return ReturnToPool();
  // `PointAlong` expects art that points right and this art points left, so the direction runs
  // from the plant back to the shot. `FlyTo` doesn't use it.
  bulletData = {.direct = Position() - (target->Position() + kHitOffset), .speed = speed, .damage = damage};
  PointAlong(bulletData.direct);
  StartRoutine(FlyToTarget(std::move(callback)));
}

Routine EnemyBullet::FlyToTarget(Action callback) {
  co_await FlyTo(target->Position() + kHitOffset, static_cast<float>(bulletData.speed),
                 [this] { return IsTargetAlive(); });
  // Also reached when the plant dies in flight; `HandleCollision` then just returns the shot.
  HandleCollision(callback);
}

void EnemyBullet::HandleCollision(const Action& callBack) {
  if (!IsTargetAlive()) return ReturnToPool();
  target->TakeDamage(bulletData.damage);
  Audio().PlayHitAudio();
  if (callBack) callBack();
  Burst(target->Position() + kHitOffset);
}

void EnemyBullet::OnTouch(Collider& other) {
  if (!other.HasTag(PlantShield::kTag) || !target) return;
  const Ref<PlantShield> shield = other.GetNode().GetInParents<PlantShield>();
  if (shield && shield->IsShieldOfPlant(target->PlantId())) Burst(Position() + kHitOffset);
}

bool EnemyBullet::IsTargetAlive() const { return target && target->IsLive(); }

}  // namespace qm
