// KingClown and ProjectM, who aim their two skills at their target.

#include "battle/bosses/level_boss_controller.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// What the two share. The mark at 80% of its health arms a fixed skill; those at 50% and 20% start drawing skills, at
/// once and then at intervals. Each mark is used once, the lowest first, also when a lower one has been used before it.
class AimingBossController : public LevelBossController {
 public:
  /// Keeps the shot that the skill hands over.
  void UseSkill(const Ref<PlantController>& /*plant*/, Action action) final { useSkillAction = std::move(action); }

 protected:
  virtual const Ref<BossSkillController>& OpeningSkill() const = 0;

  bool hasUseSkill80 = false, hasUseSkill50 = false, hasUseSkill20 = false;

 private:
  static constexpr float kCalmPeriod = 20, kFranticPeriod = 10;

  void GetSkill() final {
    const auto uses = [this](float mark, bool& isUsed) {
      return HealthShare() <= mark && !std::exchange(isUsed, true);
    };
    if (uses(0.2f, hasUseSkill20)) {
      RestartPicking(RandomSkill(kFranticPeriod));
    } else if (uses(0.5f, hasUseSkill50)) {
      RestartPicking(RandomSkill(kCalmPeriod));
    } else if (uses(0.8f, hasUseSkill80)) {
      currentSkill = OpeningSkill();
    }
  }

  Routine RandomSkill(float time) {
    while (true) {
      currentSkill = Random::Range(0, 10) % 2 == 1 ? skillDmg : skillCC;
      co_await Seconds(time);
    }
  }

  void Cast() final {
    currentSkill->InvokeSkill(target);
    if (useSkillAction) useSkillAction();
  }

  Action useSkillAction;
};

/// Throws a ball that stuns and a bomb, and opens with the bomb.
class KingClownBossController final : public AimingBossController {
 public:
  void Attack() override { Shoot(*bulletPos, kBulletSpeedFactor, kBulletScale); }

 private:
  static constexpr float kBulletSpeedFactor = 20;

  const Ref<BossSkillController>& OpeningSkill() const override { return skillDmg; }

  void OnSkillAnimationEnd() override {
    AttackOrMove();
    currentSkill = nullptr;
  }
};

/// Fires a rocket and calls down a shock, and opens with the shock. Its first cast after the last mark comes twice.
class ProjectMBossController final : public AimingBossController {
 public:
  void Attack() override { Shoot(*bulletPos, kBulletSpeedFactor, kBulletScale); }

 private:
  static constexpr float kBulletSpeedFactor = 40;

  const Ref<BossSkillController>& OpeningSkill() const override { return skillCC; }

  void EndCast() override {
    // A skill that stays in use is cast again at the next attack event, unannounced.
    if (hasUseSkill20 && !std::exchange(doubleAoeSkill, true)) return AttackOrIdle();
    BossController::EndCast();
  }

  bool doubleAoeSkill = false;
};

QM_COMPONENT(KingClownBossController);
QM_COMPONENT(ProjectMBossController);

}  // namespace qm
