#include "battle/combat/bullet.h"

#include "core/smart_pool.h"
#include "engine/serial/schema.h"

namespace qm {

void Bullet::Describe(Schema<Bullet>& schema) {
  schema.Field("BulletFx", &Bullet::BulletFx).Field("art", &Bullet::art);
}

void Bullet::FlyStraight(float unitsPerSecond) { StartRoutine(Fly(Normalized(bulletData.direct) * unitsPerSecond)); }

Routine Bullet::Fly(Vec2 velocity) {
  while (true) {
    co_await NextFrame();
    GetNode().SetPosition(Vec2(Position()) + velocity * Time::Delta());
  }
}

void Bullet::PointAlong(Vec2 direction) {
  if (art) art->SetLocalRotation(AngleOf(GetNode().LocalToWorld().Inverse().Vector(direction)));
}

void Bullet::OnTriggerEnter(Collider& other) {
  if (other.HasTag("despawn_bullet")) return ReturnToPool();
  OnTouch(other);
}

void Bullet::Burst(Vec3 position) {
  ReturnToPool();
  if (BulletFx) Pools().Spawn(BulletFx, position);
}

void Bullet::ReturnToPool() { Pools().Despawn(this); }

}  // namespace qm
