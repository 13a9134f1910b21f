/*
 * Keeps what a skill needs between casts, its numbers and its boss, and turns a cast into a pooled
 * bullet with a sound. SetupData has to come before the first Launch, which hands the stored
 * numbers on to the bullet.
 */
#include "battle/bosses/boss_skill_controller.h"

#include "battle/bosses/boss_bullet.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/serial/schema.h"

namespace qm {

void BossSkillController::Describe(Schema<BossSkillController>& schema) {
  using Self = BossSkillController;
  schema.Field("preSkillAnimName", &Self::preSkillAnimName).Field("skillAnimName", &Self::skillAnimName);
  schema.Field("skillSfxAudio", &Self::skillSfxAudio).Field("skillData", &Self::skillData);
}

void BossSkillController::SetupData(const BossSkillData& data, Ref<EnemyController> owner) {
  skillData = data;
  SetBoss(std::move(owner));
}

void BossSkillController::PlaySkillSfx() const { Audio().PlaySfx(skillSfxAudio); }

void BossShotSkill::Describe(Schema<BossShotSkill>& schema) {
  schema.Base<BossSkillController>().Field("skillBullet", &BossShotSkill::skillBullet);
}

// `plant` may be null for a bullet that does not aim. The bullet comes from a pool, so SetupData
// gives it its plant, numbers and speed anew at each launch.
void BossShotSkill::Launch(Vec3 from, const Ref<PlantController>& plant, float speed) const {
  Pools().Spawn(skillBullet, from)->Get<BossBullet>()->SetupData(plant, skillData, speed);
  PlaySkillSfx();
}

}  // namespace qm
