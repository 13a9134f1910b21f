/*
 * Moves a shot and decides when it goes back to the pool. A flight is a routine that shifts the
 * node frame by frame. Contacts pass `Hears` first, then `OnTriggerEnter` either ends the shot at
 * the field's edge or leaves the contact to the subclass.
 */
#include "battle/combat/bullet.h"

#include "core/constants_data.h"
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

Routine Bullet::FlyTo(Vec2 aim, float unitsPerSecond, std::function<bool()> goesOn) {
  constexpr float kArrivalDistance = 0.3f;
  // A shot that starts within 0.3 of its aim ends at once, without a step.
  for (float distance = glm::distance(Vec2(Position()), aim); distance > kArrivalDistance; co_await NextFrame()) {
    if (goesOn && !goesOn()) co_return;
    const Vec2 position = Position();
    distance = glm::distance(position, aim);
    GetNode().SetPosition(Vec3(MoveTowards(position, aim, Time::Delta() * unitsPerSecond), 0));
  }
}

void Bullet::PointAlong(Vec2 direction) {
  if (art) art->SetLocalRotation(AngleOf(GetNode().LocalToWorld().Inverse().Vector(direction)));
}

// The tag is tested apart from `Touches`, so a subclass that narrows the latter still has its
// shots returned at the edge.
bool Bullet::Hears(const Collider& other) const {
  return other.HasTag(ConstantsData::DespawnBulletTag) || Touches(other);
}

void Bullet::OnTriggerEnter(Collider& other) {
  if (other.HasTag(ConstantsData::DespawnBulletTag)) return ReturnToPool();
  OnTouch(other);
}

void Bullet::Burst(Vec3 position) {
  ReturnToPool();
  if (BulletFx) Pools().Spawn(BulletFx, position);
}

void Bullet::ReturnToPool() { Pools().Despawn(this); }

}  // namespace qm
