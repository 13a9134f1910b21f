#pragma once

#include "battle/enemies/enemy_controller.h"

namespace qm {

/// A skill as its boss sees it.
class IBossSkill {
 public:
  virtual void SetupData(const BossSkillData& data, Ref<EnemyController> boss) = 0;
  virtual void SetBoss(Ref<EnemyController> boss) = 0;
  virtual const Ref<EnemyController>& GetBoss() const = 0;
  /// The boss's animation while the skill is announced.
  virtual const std::string& GetPreSkillAnimName() const = 0;
  /// The boss's animation of the cast, which carries its attack event.
  virtual const std::string& GetSkillAnimName() const = 0;
  virtual void PreSkill() = 0;
  virtual void CancelSkill() = 0;
  /// Takes effect. `plant` is the boss's target, and may be null.
  virtual void InvokeSkill(const Ref<PlantController>& plant) = 0;

 protected:
  ~IBossSkill() = default;
};

/// The base of every boss skill: a component of the boss's template, which names it in one of the boss's slots.
class BossSkillController : public Component, public IBossSkill {
 public:
  static void Describe(Schema<BossSkillController>& schema);

  void SetupData(const BossSkillData& data, Ref<EnemyController> owner) final;
  void SetBoss(Ref<EnemyController> owner) final { boss = std::move(owner); }
  const Ref<EnemyController>& GetBoss() const final { return boss; }
  const std::string& GetPreSkillAnimName() const final { return preSkillAnimName; }
  const std::string& GetSkillAnimName() const final { return skillAnimName; }

  /// Has the boss announce the skill.
  void PreSkill() override { boss->PreSkill({}); }
  void CancelSkill() final { boss->CancelSkill(); }
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override {}

 protected:
  void PlaySkillSfx() const;

  /// A scene may give it to a boss that it places itself.
  BossSkillData skillData;
  Ref<EnemyController> boss;

 private:
  std::string preSkillAnimName, skillAnimName;
  Sound skillSfxAudio;
};

/// A skill that works through a `BossBullet`.
class BossShotSkill : public BossSkillController {
 public:
  static void Describe(Schema<BossShotSkill>& schema);

 protected:
  /// Launches one bullet, with the skill's sound.
  void Launch(Vec3 from, const Ref<PlantController>& plant, float speed) const;
  float BossAttackSpeed() const { return boss->GetEnemyData().stats.atkSpeed; }

 private:
  Template skillBullet;
};

}  // namespace qm
