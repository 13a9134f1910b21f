#pragma once

#include "battle/bosses/boss_skill_controller.h"

namespace qm {

/// What all enemies with skills share. A skill is armed, then announced by one animation, and cast at the attack event
/// of a second; any other attack event is an ordinary shot. A stun puts an announced skill off until the next attack
/// event, and a cast that comes due during the stun is lost. Subclasses decide what is armed, and when.
class BossController : public EnemyController {
 public:
  static void Describe(Schema<BossController>& schema);

  void SetupData(const EnemyData& data) override;
  /// Hands the numbers to the skill in every slot.
  virtual void SetupSkillData(const BossSkillData& data);

  /// The armed skill, if there is one.
  const Ref<BossSkillController>& CurrentSkill() const { return currentSkill; }
  /// Whether a skill is being announced or cast.
  bool IsUseSkill() const { return isUseSkill; }

  /// The fatal hit is not passed to `dmgTrackingCallback`.
  void TakeDamage(int damage, HitFlags flags, const DamageCallback& callback,
                  const DamageCallback& dmgTrackingCallback) override;
  void Stun(float time) override;
  void FinishStun() override;
  void Move() override;
  /// Plays its death out before it leaves the field. It drops nothing.
  void Die() override;

  /// Announces the armed skill.
  void PreSkill(Action preSkillAction) override;
  /// Invokes the armed skill.
  void UseSkill(const Ref<PlantController>& plant, Action useSkillAction) override;
  /// Casts are lost from now until a stun has ended.
  void CancelSkill() override { isCanceledSkill = true; }
  void PlayPreSkillAnimation() override;
  void PlaySkillAnimation() override;

 protected:
  std::string_view AtkAnimName() const override { return bossAtkAnimName; }
  void OnEvent(const std::string& event) override;
  void OnCompleteAnimation(const std::string& animation) override;

  /// Tells the boss bar.
  virtual void ShowHealth();
  /// After each hit that leaves it alive.
  virtual void OnWounded() {}
  /// The armed skill takes effect.
  virtual void Cast() { UseSkill(target, {}); }
  /// After a cast, be it lost or not: goes back to the fight and disarms the skill.
  virtual void EndCast();
  /// The armed skill's cast animation has played to its end.
  virtual void OnSkillAnimationEnd() { AttackOrMove(); }

  /// The ordinary shot, if it has a target. It flies `speedFactor` times as fast as the boss attacks.
  void Shoot(const Node& from, float speedFactor, float scale) { Fire(bullet, from, speedFactor, scale); }
  void PlayMoveSfx();
  /// An idle boss sees its cast's animation out, and then goes on.
  void AttackOrIdle();
  void AttackOrMove();
  /// Stops being an enemy: what both kinds of death begin with.
  void Fall();
  /// From 0 to 1.
  float HealthShare() const { return enemyData.stats.currentHP / enemyData.stats.maximumHP; }

  /// Every boss has the first; a template fills the slots that its class uses.
  Ref<BossSkillController> skillDmg, skillCC, skillBuff;
  Ref<BossSkillController> currentSkill;
  bool isUseSkill = false;
  bool isCanceledSkill = false;

 private:
  Task<> FadeAway();

  Template bullet;
  Sound moveSfx;
  std::string bossAtkAnimName = "atk";
  double moveSfxTimeStamp = 0;
};

}  // namespace qm
