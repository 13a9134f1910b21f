// A shot that strikes one enemy and leaps on from it: the bullet, the area that looks around, and the bolts. The
// lightning and the stunning skill are two sets of templates of these.
#pragma once

#include "battle/enemies/enemiest_list.h"
#include "battle/skills/skill_bullet.h"
#include "engine/services/sound.h"

namespace qm {

/// Gathers the enemies around its point for a moment and strikes the nearest. One that survives sends bolts on.
class BounceBulletController : public SkillBullet {
 public:
  static void Describe(Schema<BounceBulletController>& schema);

 private:
  Routine Arrive() override;
  void OnTouch(Collider& other) override;
  void OnDisable() override { collider2D->SetEnabled(false); }
  void HandleCollision(const Ref<EnemyController>& target);

  /// Off until the bullet has arrived.
  Ref<Collider> collider2D;
  Template bounceAoe;
  /// Whether its effect shows where it lands, hit or miss, rather than on the enemy that it hits.
  bool burstsWhereItLands = false;

  EnemiestList enemiestList;
};

/// Notes each enemy that enters its collider.
class AoeController : public Component, public ContactListener {
 public:
  /// The nearest of them that lives, or null.
  Ref<EnemyController> Target() { return enemiestList.GetNearestEnemy(Position()); }

 protected:
  EnemiestList enemiestList;

 private:
  void OnTriggerEnter(Collider& other) final;
};

/// Looks around a struck enemy for a moment, sends its bolts and goes back to the pool.
class BounceAoeController : public AoeController {
 public:
  static void Describe(Schema<BounceAoeController>& schema);

  /// `hit` is what `startEnemy` took; a bolt does half its damage.
  Task<> InitData(SpawnRef<EnemyController> startEnemy, int bounceNumber, SkillHit hit);

 private:
  void BounceDamage(const Ref<EnemyController>& startEnemy, int bounceNumber, SkillHit hit);

  Template bounceFx;
  /// Optional.
  Sound lightningSfx;
};

/// A bolt. It flies to where its enemy stood, and strikes that enemy wherever it is by then.
class BounceFxController : public Bullet {
 public:
  static void Describe(Schema<BounceFxController>& schema);

  void InitData(const Ref<EnemyController>& target, const SkillHit& value);

 private:
  Routine Leap(Vec2 destination);
  void Explosion();

  Template explosionFx;
  bool sparesTheDead = false;

  SpawnRef<EnemyController> enemy;
  SkillHit hit;
};

}  // namespace qm
