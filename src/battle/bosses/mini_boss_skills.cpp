// The five skills of the mini-bosses. None is announced or aimed at the target, and all deal the record's `aoeDmg`.

#include "battle/bosses/boss_bullet.h"
#include "battle/bosses/range_mini_boss_controller.h"
#include "battle/game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

std::vector<Ref<PlantController>> AlivePlants() { return GamePlayController::Instance()->GetAlivePlants(); }

}  // namespace

/// Fires one bullet, which finds its own way, from the mini-boss's weapon.
class MiniBossShotSkill : public BossShotSkill {
 public:
  void PreSkill() final {}
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override { ShootAt(nullptr); }

 protected:
  void ShootAt(const Ref<PlantController>& plant) const {
    constexpr float kSpeed = 20;
    Launch(boss.As<RangeMiniBossController>()->ShootPos(), plant, kSpeed);
  }
};

/// Throws a charge into the middle of the plants.
class MBSkill1Controller final : public MiniBossShotSkill {};

/// Strikes every plant with lightning.
class MBSkill2Controller final : public BossSkillController {
 public:
  static void Describe(Schema<MBSkill2Controller>& schema) {
    schema.Base<BossSkillController>().Field("impactPrefab", &MBSkill2Controller::impactPrefab);
  }

  void PreSkill() override {}
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override {
    for (const Ref<PlantController>& plant : AlivePlants()) {
      Pools().Spawn(impactPrefab, plant->Position() + kPlantMiddle);
      plant->TakeDamage(static_cast<int>(skillData.skillDmg.aoeDmg));
      PlaySkillSfx();
    }
  }

 private:
  Template impactPrefab;
};

/// Sends a shot at each plant.
class MBSkill3Controller final : public MiniBossShotSkill {
 public:
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override {
    for (const Ref<PlantController>& plant : AlivePlants()) ShootAt(plant);
  }
};

/// Fires a shot straight through the middle of the plants.
class MBSkill4Controller final : public MiniBossShotSkill {};

/// Makes the ground burst under every plant.
class MBSkill5Controller final : public BossSkillController {
 public:
  static void Describe(Schema<MBSkill5Controller>& schema) {
    schema.Base<BossSkillController>().Field("explosePrefab", &MBSkill5Controller::explosePrefab);
  }

  void PreSkill() override {}
  void InvokeSkill(const Ref<PlantController>& /*plant*/) override {
    for (const Ref<PlantController>& plant : AlivePlants()) {
      Pools().Spawn(explosePrefab, plant->Position());
      plant->TakeDamage(static_cast<int>(skillData.skillDmg.aoeDmg));
    }
    PlaySkillSfx();
  }

 private:
  Template explosePrefab;
};

QM_COMPONENT(MBSkill1Controller);
QM_COMPONENT(MBSkill2Controller);
QM_COMPONENT(MBSkill3Controller);
QM_COMPONENT(MBSkill4Controller);
QM_COMPONENT(MBSkill5Controller);

}  // namespace qm
