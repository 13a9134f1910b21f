// A shot that bursts at its point. The fiery and the slowing skill are two sets of templates of these.
#pragma once

#include "battle/skills/skill_bullet.h"
#include "engine/services/sound.h"

namespace qm {

/// Rests at its point for a moment, and leaves its `BulletFx` there, which has an `ExplosionController`.
class BurstBulletController : public SkillBullet {
 public:
  static void Describe(Schema<BurstBulletController>& schema);

 private:
  Routine Arrive() override;
  void SpawnBulletFx();

  /// Whether the burst comes before the rest, not after it.
  bool burstsAtOnce = false;
};

/// A burst. It strikes the first live enemy that touches it in its short life, and no other.
class ExplosionController : public Component, public ContactListener {
 public:
  static void Describe(Schema<ExplosionController>& schema);

  void InitData(const SkillHit& value);

 private:
  void OnTriggerEnter(Collider& other) override;
  void MarkVictim(EnemyController& enemy) const;

  Ref<Collider> collider2D;
  /// What is seen of the burst, which outlasts it.
  Template blastFx;
  Sound blastSfx;
  /// Shows on the enemy; that of a slowing hit clings to it for half of the slow.
  Template impactFx;

  SkillHit hit;
};

/// An area that stuns and hurts each enemy whenever it enters.
class FarmAoeSkillController : public Component, public ContactListener {
 public:
  void SetupSkillData(float fxTime, float damage) { hit = {.damage = static_cast<int>(damage), .stunTime = fxTime}; }

 private:
  void OnTriggerEnter(Collider& other) override;

  SkillHit hit;
};

}  // namespace qm
