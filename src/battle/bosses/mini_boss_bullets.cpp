// What the mini-bosses' skills shoot.

#include "battle/bosses/boss_bullet.h"
#include "battle/plants/plant_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

/// Between a shot's arrival and its effect.
constexpr float kFuseSeconds = 0.1f;
/// How long what has hit one plant can still hit others.
constexpr float kLingerSeconds = 1;

}  // namespace

/// The explosion of a charge. It hurts the plants that touch it, and stays until a while after the first has.
class MBSkillExplose1Controller final : public Component, public ContactListener {
 public:
  static void Describe(Schema<MBSkillExplose1Controller>& schema) {
    schema.Field("impactPrefab", &MBSkillExplose1Controller::impactPrefab);
  }

  void InitData(float value) { damage = value; }

 private:
  void OnTriggerEnter(Collider& other) override {
    const Ref<PlantController> plant = LivePlantOf(other);
    if (!plant) return;
    Pools().Spawn(impactPrefab, plant->Position());
    plant->TakeDamage(static_cast<int>(damage));
    Pools().Despawn(this, kLingerSeconds);
  }

  Template impactPrefab;
  float damage = 0;
};

/// The charge, which flies to the middle of the plant field and explodes there.
class MBSkillBullet1Controller final : public BossBullet {
 public:
  static void Describe(Schema<MBSkillBullet1Controller>& schema) {
    schema.Base<BossBullet>().Field("explosePrefab", &MBSkillBullet1Controller::explosePrefab);
  }

 private:
  void Move() override {
    SetBulletData({-1, 0}, static_cast<int>(speed), skillData.skillDmg.aoeDmg);
    StartRoutine(FlyAndExplode());
  }

  Routine FlyAndExplode() {
    co_await FlyTo(kPlantFieldCentre, static_cast<float>(bulletData.speed));
    co_await Seconds(kFuseSeconds);
    const auto explosion = Pools().Spawn(explosePrefab, Position())->Get<MBSkillExplose1Controller>();
    explosion->InitData(static_cast<float>(bulletData.damage));
    ReturnToPool();
  }

  Template explosePrefab;
};

/// A shot that flies to where its plant stood, and hurts that plant wherever it is by then.
class MBSkillBullet3Controller final : public BossBullet {
  static constexpr float kImpactInFront = 0.5f;

  void Move() override { StartRoutine(FlyAndHit(target->Position() + kPlantMiddle)); }

  Routine FlyAndHit(Vec2 aim) {
    PointAlong(Vec2(Position()) - aim);
    co_await FlyTo(aim, speed);
    co_await Seconds(kFuseSeconds);
    ShowImpact(Position() + Vec3(0, 0, target->Position().z - kImpactInFront));
    target->TakeDamage(static_cast<int>(skillData.skillDmg.aoeDmg));
    ReturnToPool();
  }
};

/// A shot that flies through the middle of the plant field and on, and hurts every plant on its line.
class MBSkillBullet4Controller final : public BossBullet {
  void Move() override {
    SetBulletData(kPlantFieldCentre - Position(), static_cast<int>(speed), skillData.skillDmg.aoeDmg);
    FlyAhead();
  }

  void Strike(PlantController& plant) override {
    ShowImpact(plant.Position());
    plant.TakeDamage(bulletData.damage);
    Pools().Despawn(this, kLingerSeconds);
  }
};

QM_COMPONENT(MBSkillExplose1Controller);
QM_COMPONENT(MBSkillBullet1Controller);
QM_COMPONENT(MBSkillBullet3Controller);
QM_COMPONENT(MBSkillBullet4Controller);

}  // namespace qm
