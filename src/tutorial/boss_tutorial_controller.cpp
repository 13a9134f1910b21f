#include "battle/bosses/boss_controller.h"
#include "battle/game_play_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// The boss of the story's battle, placed by its scene. It draws no skills: from its first shot on it follows a script,
/// once, which is its control skill and then its damage skill four times.
class BossTutorialController final : public BossController {
 public:
  void Attack() override {
    if (!target) return;
    if (!std::exchange(hasAutoSkill, true)) autoSkillRoutine = StartRoutine(AutoSkill());
    Shoot(*bulletPos, kBulletSpeedFactor, kBulletScale);
  }

  /// Nobody tallies the damage of this battle.
  void TakeDamage(int damage, HitFlags flags, const DamageCallback& callback,
                  const DamageCallback& /*dmgTrackingCallback*/) override {
    BossController::TakeDamage(damage, flags, callback, {});
  }

  void Die() override {
    autoSkillRoutine.Stop();
    BossController::Die();
  }

  /// Keeps the shot that the skill hands over.
  void UseSkill(const Ref<PlantController>& /*plant*/, Action action) override { useSkillAction = std::move(action); }

  void PlayPreSkillAnimation() override {
    if (BattleIsPlaying()) BossController::PlayPreSkillAnimation();
  }

  void PlaySkillAnimation() override {
    if (BattleIsPlaying()) BossController::PlaySkillAnimation();
  }

 private:
  static constexpr float kBulletSpeedFactor = 40;

  static bool BattleIsPlaying() { return GamePlayController::Instance()->IsPlaying(); }

  void OnStart() override {
    skillDmg->SetBoss(this);
    skillCC->SetBoss(this);
  }

  Routine AutoSkill() {
    struct Step {
      float wait;
      Ref<BossSkillController> skill;
    };
    const Step script[] = {{3.5f, skillCC}, {2.5f, skillDmg}, {2, skillDmg}, {2, skillDmg}, {2, skillDmg}};
    for (const Step& step : script) {
      co_await Seconds(step.wait);
      currentSkill = step.skill;
      currentSkill->PreSkill();
    }
  }

  void Cast() override {
    currentSkill->InvokeSkill(target);
    if (useSkillAction) useSkillAction();
  }

  /// Unlike other bosses, it sees the cast's animation out before it goes back to the fight.
  void EndCast() override {
    isUseSkill = false;
    currentSkill = nullptr;
  }

  void OnCompleteAnimation(const std::string& animation) override {
    BossController::OnCompleteAnimation(animation);
    if (!currentSkill && IsInState(EnemyStateID::Skill)) AttackOrMove();
  }

  Action useSkillAction;
  RoutineHandle autoSkillRoutine;
  bool hasAutoSkill = false;
};

QM_COMPONENT(BossTutorialController);

}  // namespace qm
