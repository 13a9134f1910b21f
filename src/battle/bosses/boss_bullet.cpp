/*
 * Launches boss shots and sorts out their hits: SetupData stores the target and skill and then
 * calls Move, where aimed shots call Aim, while OnTouch passes only live plants on to Strike.
 */
#include "battle/bosses/boss_bullet.h"

#include "battle/plants/plant_controller.h"
#include "core/constants_data.h"
#include "core/smart_pool.h"
#include "engine/serial/schema.h"

namespace qm {

Ref<PlantController> LivePlantOf(const Collider& collider) {
  if (!collider.HasTag(ConstantsData::PlantTag)) return nullptr;
  const Ref<PlantController> plant = collider.Get<PlantController>();
  return plant && plant->IsLive() ? plant : nullptr;
}

void BossBullet::Describe(Schema<BossBullet>& schema) {
  schema.Base<Bullet>().Field("impactFx", &BossBullet::impactFx);
}

void BossBullet::SetupData(Ref<PlantController> plant, const BossSkillData& data, float launchSpeed) {
  target = std::move(plant);
  skillData = data;
  speed = launchSpeed;
  // Must stay last, since Move overrides read the target and skill data.
  Move();
}

void BossBullet::OnTouch(Collider& other) {
  if (const Ref<PlantController> plant = LivePlantOf(other)) Strike(*plant);
}

void BossBullet::SetBulletData(Vec2 direct, int unitsPerSecond, float damage) {
  // The cast drops the fraction, so 12.9 becomes 12.
  bulletData = {.direct = direct, .speed = unitsPerSecond, .damage = static_cast<int>(damage), .isCritical = true};
}

void BossBullet::FlyAhead() {
  PointAlong(-bulletData.direct);
  FlyStraight(static_cast<float>(bulletData.speed));
}

void BossBullet::ShowImpact(Vec3 position) const { Pools().Spawn(impactFx, position); }

void AimedBossBullet::Aim(int unitsPerSecond, float damage) {
  constexpr float kLifetime = 7;
  // Direction is taken once, at launch: from (9, 2) to a target at (5, 2) it is (-4, 0).
  SetBulletData(target->Position() - Position(), unitsPerSecond, damage);
  // Limits the life of a shot that meets nothing.
  Pools().Despawn(this, kLifetime);
  FlyAhead();
}

}  // namespace qm
