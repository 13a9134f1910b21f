/*
 * Runs a boss that keeps one skill armed for its whole life and casts it, unannounced, as its
 * health passes fixed marks. InitData arms the skill and resets the marks, and Die returns the
 * boss to the pool without a death animation.
 */
#include "battle/bosses/range_mini_boss_controller.h"

#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kBulletSpeedFactor = 20;

struct MileStone {
  int percent;
  int next;
};
/// The lowest that a hit has passed holds, and those above it are skipped.
constexpr MileStone kMileStones[] = {{20, -100}, {50, 20}, {80, 50}};

}  // namespace

QM_COMPONENT(RangeMiniBossController);

void RangeMiniBossController::Describe(Schema<RangeMiniBossController>& schema) {
  schema.Base<BossController>().Field("shootPos", &RangeMiniBossController::shootPos);
}

void RangeMiniBossController::InitData() {
  BossController::InitData();
  SetupSkillData(enemyData.metaData.skill);
  currentSkill = skillDmg;
  nextSkillMileStone = kFirstMileStone;
}

void RangeMiniBossController::Attack() { Shoot(*shootPos, kBulletSpeedFactor, /*scale=*/1); }

void RangeMiniBossController::ShowHealth() {
  ShowHealthBar();
  UpdateHp();
}

void RangeMiniBossController::GetSkill() {
  if (isUseSkill) return;
  const float health = HealthShare() * 100;
  for (const auto [percent, next] : kMileStones) {
    // At 45% with the next mark at 80, the 20 entry fails and the 50 entry holds, so one cast
    // follows and the next mark becomes 20. The 80 entry is then capped at 20 too and cannot fire
    // late.
    if (health > static_cast<float>(std::min(percent, nextSkillMileStone))) continue;
    nextSkillMileStone = next;
    return EnterState(GetSkillEnemyState());
  }
}

void RangeMiniBossController::PlaySkillAnimation() {
  // No PreSkill sets the flag for this boss, so it is set here, before the attack event that must
  // count as a cast.
  if (!isPlayingAnim) isUseSkill = true;
  BossController::PlaySkillAnimation();
}

// Unlike the base, leaves currentSkill armed, since only InitData sets it.
void RangeMiniBossController::EndCast() {
  AttackOrIdle();
  isUseSkill = false;
}

void RangeMiniBossController::Die() {
  Fall();
  Pools().Despawn(this);
}

}  // namespace qm
