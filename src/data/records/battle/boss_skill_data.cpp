/*
 * Binds the boss skill records to their serialized names: three leaf blocks of floats, which
 * BossSkillData nests under one key each. The quoted names belong to the data format, so renaming
 * a member must leave them as they are.
 */
#include "data/records/battle/boss_skill_data.h"

#include "engine/serial/schema.h"

namespace qm {

void BossSkillCC::Describe(Schema<BossSkillCC>& schema) {
  schema.Field("stunTime", &BossSkillCC::stunTime).Field("stunDmg", &BossSkillCC::stunDmg);
}

void BossSkillDmg::Describe(Schema<BossSkillDmg>& schema) {
  schema.Field("aoeDmg", &BossSkillDmg::aoeDmg).Field("aoeArea", &BossSkillDmg::aoeArea);
}

void BossSkillBuff::Describe(Schema<BossSkillBuff>& schema) {
  schema.Field("hpPercent", &BossSkillBuff::hpPercent).Field("defPercent", &BossSkillBuff::defPercent);
}

void BossSkillData::Describe(Schema<BossSkillData>& schema) {
  schema.Field("skillCC", &BossSkillData::skillCC)
      .Field("skillDmg", &BossSkillData::skillDmg)
      .Field("skillBuff", &BossSkillData::skillBuff);
}

}  // namespace qm
