// The skill of KingClown and ProjectM, and the four things that it shoots.

#include "battle/bosses/boss_bullet.h"
#include "battle/bosses/boss_skill_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// Hands its boss a shot from the skill's own position at the boss's target. Without a target nothing is fired.
class KingClownSkill1Controller final : public BossShotSkill {
 public:
  void InvokeSkill(const Ref<PlantController>& target) override {
    plant = target;
    boss->UseSkill(plant, [self = Ref(this)] { self->ShootBullet(); });
  }

 private:
  void ShootBullet() const {
    if (plant) Launch(Position(), plant, BossAttackSpeed());
  }

  Ref<PlantController> plant;
};

/// KingClown's bomb, which hurts every plant on its line.
class KingClownBullet2Controller : public AimedBossBullet {
 protected:
  static constexpr int kSpeed = 20;

  void Move() override { Aim(kSpeed, skillData.skillDmg.aoeDmg); }

  void Strike(PlantController& plant) override {
    plant.TakeDamage(bulletData.damage);
    ShowImpact(plant.Position());
  }
};

/// His ball, which stuns them as well.
class KingClownBullet1Controller final : public KingClownBullet2Controller {
  void Move() override { Aim(kSpeed, skillData.skillCC.stunDmg); }

  void Strike(PlantController& plant) override {
    plant.Stun(skillData.skillCC.stunTime);
    KingClownBullet2Controller::Strike(plant);
  }
};

/// The blast of ProjectM's rocket. It hurts the plants that touch it, and is gone a moment after touching anything.
class ProjectMSKillImpactController final : public Component, public ContactListener {
 public:
  static void Describe(Schema<ProjectMSKillImpactController>& schema) {
    schema.Field("blastFx", &ProjectMSKillImpactController::blastFx);
  }

  void InitData(const BossSkillData& data) {
    skillData = data;
    Pools().Spawn(blastFx, Position());
  }

 private:
  static constexpr float kLingerSeconds = 0.2f;

  void OnTriggerEnter(Collider& other) override {
    if (const auto plant = LivePlantOf(other)) plant->TakeDamage(static_cast<int>(skillData.skillDmg.aoeDmg));
    Pools().Despawn(this, kLingerSeconds);
  }

  BossSkillData skillData;
  /// Its looks, which outlast it.
  Template blastFx;
};

/// ProjectM's rocket. It does no harm itself, but leaves its `impactFx`, the blast, at the first plant that it meets.
class ProjectMBullet1Controller final : public AimedBossBullet {
 public:
  static void Describe(Schema<ProjectMBullet1Controller>& schema) {
    schema.Base<BossBullet>().Field("bSpeed", &ProjectMBullet1Controller::bSpeed);
  }

 private:
  void Move() override { Aim(bSpeed, skillData.skillCC.stunDmg); }

  void Strike(PlantController& plant) override {
    Pools().Spawn(impactFx, plant.Position())->Get<ProjectMSKillImpactController>()->InitData(skillData);
    ReturnToPool();
  }

  int bSpeed = 20;
};

/// ProjectM's shock. Its template moves it, and the first thing that it touches uses it up, be that a plant or not.
class ProjectMBullet2Controller final : public BossBullet {
  void OnTouch(Collider& other) override {
    BossBullet::OnTouch(other);
    ReturnToPool();
  }

  void Strike(PlantController& plant) override {
    plant.Stun(skillData.skillCC.stunTime);
    plant.TakeDamage(static_cast<int>(skillData.skillCC.stunDmg));
    ShowImpact(plant.Position());
  }
};

QM_COMPONENT(KingClownSkill1Controller);
QM_COMPONENT(KingClownBullet1Controller);
QM_COMPONENT(KingClownBullet2Controller);
QM_COMPONENT(ProjectMSKillImpactController);
QM_COMPONENT(ProjectMBullet1Controller);
QM_COMPONENT(ProjectMBullet2Controller);

}  // namespace qm
