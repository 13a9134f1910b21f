#pragma once

#include "data/records/record_list.h"

namespace qm {

struct BossSkillCC {
  static void Describe(Schema<BossSkillCC>& schema);

  float stunTime = 0;
  float stunDmg = 0;
};

struct BossSkillDmg {
  static void Describe(Schema<BossSkillDmg>& schema);

  float aoeDmg = 0;
  float aoeArea = 0;
};

struct BossSkillBuff {
  static void Describe(Schema<BossSkillBuff>& schema);

  float hpPercent = 0;
  float defPercent = 0;
};

/// The numbers of a boss's control, damage and buff skills. Damages are flat: the boss's attack does not enter them.
struct BossSkillData {
  static void Describe(Schema<BossSkillData>& schema);

  BossSkillCC skillCC;
  BossSkillDmg skillDmg;
  BossSkillBuff skillBuff;
};

}  // namespace qm
