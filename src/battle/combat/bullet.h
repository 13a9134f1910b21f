#pragma once

#include "engine/contacts/collider.h"
#include "engine/scene/template.h"

namespace qm {

/// The numbers of one flight.
struct BulletData {
  int GetSpeed() const { return speed; }
  int GetDamage() const { return damage; }
  int GetCriticalDamage() const { return criticalDmg; }
  bool IsIgnoreDef() const { return isIgnoreDef; }

  Vec2 direct{0};  ///< Of any length.
  int speed = 0;
  int damage = 0;
  bool isIgnoreDef = false;
  bool isCritical = false;
  int criticalDmg = 0;
};

/// What all projectiles share, be they a plant's, an enemy's or a skill's. A subclass launches it and says what a touch
/// does. It is pooled, carries a swept `Collider`, and goes back at a collider tagged "despawn_bullet". Once it is back
/// it hears none of the other contacts of that frame.
class Bullet : public Component, public ContactListener {
 public:
  static void Describe(Schema<Bullet>& schema);

  const BulletData& GetBulletData() const { return bulletData; }

 protected:
  /// Flies along `bulletData.direct` until it goes back to the pool.
  void FlyStraight(float unitsPerSecond);
  /// Flies to the point, and ends one step after coming near it, or as soon as `goesOn` says no.
  Routine FlyTo(Vec2 aim, float unitsPerSecond, std::function<bool()> goesOn = {});
  /// Turns `art`, which is drawn pointing right, and leaves the collider upright.
  void PointAlong(Vec2 direction);
  /// Any contact but the edge of the field.
  virtual void OnTouch(Collider& /*other*/) {}
  /// Whether `OnTouch` may do anything with it.
  virtual bool Touches(const Collider& /*other*/) const { return true; }

  /// Goes back to the pool, and leaves its hit effect at that point.
  void Burst(Vec3 position);
  void ReturnToPool();

  BulletData bulletData;
  Template BulletFx;

 private:
  bool Hears(const Collider& other) const final;
  void OnTriggerEnter(Collider& other) final;
  Routine Fly(Vec2 velocity);

  /// Optional.
  Ref<Node> art;
};

}  // namespace qm
