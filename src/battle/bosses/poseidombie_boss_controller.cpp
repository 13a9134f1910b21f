#include "battle/bosses/level_boss_controller.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// The boss with a stunning wave, which it casts three times in a row, a burst on the plant field and a buff of its
/// own. Six health marks arm fixed skills, and from half its health on it also draws one at intervals.
class PoseidombieBossController final : public LevelBossController {
 public:
  static void Describe(Schema<PoseidombieBossController>& schema) {
    schema.Base<BossController>().Field("shootPosition", &PoseidombieBossController::shootPosition);
  }

  void Attack() override { Shoot(*shootPosition, kBulletSpeedFactor, kBulletScale); }

  void PreSkill(Action preSkillAction) override {
    currentSkill->PreSkill();
    BossController::PreSkill(std::move(preSkillAction));
  }

 private:
  static constexpr float kBulletSpeedFactor = 40;
  static constexpr int kSeriesRepeats = 2;
  static constexpr int kMostDrawnBuffs = 3;
  static constexpr int kNoMileStone = -100;
  static constexpr int kCalmPeriod = 20, kFranticPeriod = 10;

  void GetSkill() override;
  void AnnounceSkill() override { PreSkill({}); }
  void EndCast() override;
  void OnSkillAnimationEnd() override;

  void ArmSeries();
  void ArmAttack(int draw);
  Routine RandomPassiveSkill();
  Routine RandomAllSkill();

  Ref<Node> shootPosition;
  /// The health, in percent, at which the next fixed skill is armed.
  int nextSkillMileStone = 80;
  /// Seconds between two draws.
  int rdTime = 0;
  /// Whether the armed skill is cast as a series, and how often it has been repeated.
  bool isStunSkill = false;
  int stunNum = 0;
  int buffNum = 0;
};

QM_COMPONENT(PoseidombieBossController);

void PoseidombieBossController::GetSkill() {
  const float health = HealthShare() * 100;
  // The lowest mark that a hit has passed holds, and those above it are skipped.
  const auto passes = [&](int mark, int nextMark) {
    if (health > static_cast<float>(std::min(mark, nextSkillMileStone))) return false;
    nextSkillMileStone = nextMark;
    return true;
  };

  if (passes(10, kNoMileStone)) {
    currentSkill = skillBuff;
    rdTime = kFranticPeriod;
    RestartPicking(RandomPassiveSkill());
  } else if (passes(20, 10)) {
    rdTime = kFranticPeriod;
  } else if (passes(40, 20)) {
    currentSkill = skillBuff;
    rdTime = kCalmPeriod;
    RestartPicking(RandomPassiveSkill());
  } else if (passes(50, 40)) {
    ArmSeries();
    rdTime = kCalmPeriod;
    RestartPicking(RandomAllSkill());
  } else if (passes(60, 50)) {
    currentSkill = skillBuff;
  } else if (passes(80, 60)) {
    ArmSeries();
  }
}

void PoseidombieBossController::ArmSeries() {
  currentSkill = skillCC;
  isStunSkill = true;
  stunNum = 0;
}

void PoseidombieBossController::ArmAttack(int draw) {
  if (draw % 2 == 0) return ArmSeries();
  currentSkill = skillDmg;
}

Routine PoseidombieBossController::RandomPassiveSkill() {
  while (true) {
    co_await Seconds(rdTime);
    ArmAttack(Random::Range(0, 10));
  }
}

Routine PoseidombieBossController::RandomAllSkill() {
  while (true) {
    co_await Seconds(rdTime);
    const int draw = Random::Range(0, 20);
    if (draw % 3 == 0) {
      ArmSeries();
    } else if (draw % 3 == 1) {
      currentSkill = skillDmg;
    } else if (buffNum < kMostDrawnBuffs) {
      currentSkill = skillBuff;
      ++buffNum;
    } else {
      ArmAttack(draw);
    }
  }
}

void PoseidombieBossController::EndCast() {
  if (isStunSkill && stunNum < kSeriesRepeats) {
    ++stunNum;
    return EnterState(GetPreSkillEnemyState());
  }
  BossController::EndCast();
  isStunSkill = false;
}

void PoseidombieBossController::OnSkillAnimationEnd() {
  if (!isStunSkill) AttackOrMove();
}

}  // namespace qm
