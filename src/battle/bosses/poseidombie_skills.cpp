// Poseidombie's three skills and what they shoot. He announces them himself, and none is aimed.

#include "battle/bosses/boss_bullet.h"
#include "battle/bosses/boss_skill_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// Sends a wave across the field.
class Boss3Skill1Controller final : public BossShotSkill {
 public:
  static void Describe(Schema<Boss3Skill1Controller>& schema) {
    schema.Base<BossShotSkill>().Field("SkillInvokePoint", &Boss3Skill1Controller::SkillInvokePoint);
  }

  void PreSkill() override {}
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override { ShootBullet(); }

 private:
  void ShootBullet() const { Launch(SkillInvokePoint->Position(), nullptr, BossAttackSpeed()); }

  Ref<Node> SkillInvokePoint;
};

/// The wave. It hurts and stuns every plant that it rolls over.
class Boss3SkillBullet1Controller final : public BossBullet {
 public:
  static void Describe(Schema<Boss3SkillBullet1Controller>& schema) {
    using Self = Boss3SkillBullet1Controller;
    schema.Base<BossBullet>().Field("bSpeed", &Self::bSpeed).Field("waveSkeleton", &Self::waveSkeleton);
  }

 private:
  static constexpr int kRiseMs = 330;

  void OnStart() override { Rise(); }

  Task<> Rise() {
    waveSkeleton->Play("start");
    co_await Delay(kRiseMs);
    waveSkeleton->Play("idle", {.loop = true, .track = 1});
  }

  void Move() override {
    SetBulletData({-1, 0}, bSpeed, skillData.skillCC.stunDmg);
    FlyAhead();
  }

  void Strike(PlantController& plant) override {
    ShowImpact(plant.Position() + kPlantMiddle);
    plant.TakeDamage(bulletData.damage);
    plant.Stun(skillData.skillCC.stunTime);
  }

  int bSpeed = 12;
  Ref<Skeleton> waveSkeleton;
};

/// Makes geysers burst under the plants.
class Boss3Skill2Controller final : public BossShotSkill {
 public:
  void PreSkill() override {}
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override { ShootBullet(); }

 private:
  void ShootBullet() const { Launch(kPlantFieldCentre, nullptr, BossAttackSpeed()); }
};

/// The burst. It stays where it is put until a second after a plant has touched it, and hits as hard as the wave.
class Boss3SkillBullet2Controller final : public BossBullet {
 public:
  static void Describe(Schema<Boss3SkillBullet2Controller>& schema) {
    schema.Base<BossBullet>().Field("bSpeed", &Boss3SkillBullet2Controller::bSpeed);
  }

 private:
  static constexpr float kLingerSeconds = 1;

  void Move() override { SetBulletData({1, 1}, bSpeed, skillData.skillCC.stunDmg); }

  void Strike(PlantController& plant) override {
    ShowImpact(plant.Position() + kPlantMiddle);
    plant.TakeDamage(bulletData.damage);
    Pools().Despawn(this, kLingerSeconds);
  }

  int bSpeed = 20;
};

/// Heals the boss, up to its maximum, and raises its defence for good. The numbers are those of the boss's own record,
/// and the boss bar shows the new health at the next hit.
class Boss3Skill3Controller final : public BossSkillController {
 public:
  static void Describe(Schema<Boss3Skill3Controller>& schema) {
    schema.Base<BossSkillController>().Field("impactFx", &Boss3Skill3Controller::impactFx);
  }

  void PreSkill() override {}
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override { Buff(); }

 private:
  static constexpr Vec3 kAuraOffset{0, 1, 0};
  static constexpr float kAuraSeconds = 7;

  void Buff() {
    Pools().Despawn(Pools().Spawn(impactFx, Position() + kAuraOffset, 0, boss), kAuraSeconds);

    EnemyStats& stats = boss->GetEnemyData().stats;
    const BossSkillBuff& buff = boss->GetEnemyData().metaData.skill.skillBuff;
    stats.currentHP = std::min(stats.currentHP + stats.maximumHP * buff.hpPercent / 100, stats.maximumHP);
    stats.defense *= 1 + buff.defPercent / 100;

    if (&GetNode() != &boss->GetNode()) Pools().Despawn(this);
    PlaySkillSfx();
  }

  Template impactFx;
};

QM_COMPONENT(Boss3Skill1Controller);
QM_COMPONENT(Boss3SkillBullet1Controller);
QM_COMPONENT(Boss3Skill2Controller);
QM_COMPONENT(Boss3SkillBullet2Controller);
QM_COMPONENT(Boss3Skill3Controller);

}  // namespace qm
