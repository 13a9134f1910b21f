#pragma once

#include "data/records/record_list.h"

namespace qm {

/// What an active and a passive skill have in common. The texts are the server's and are shown as they are.
struct BaseSkillData {
  static void Describe(Schema<BaseSkillData>& schema);

  std::string name;
  std::string code;
  float manaCost = 30;
  float cooldown = 3;
  std::string description;
};

/// The numbers of every active skill; each skill reads its own. Damages are multipliers, increases and healings are
/// percentages, times are seconds.
struct BaseActiveSkillData : BaseSkillData {
  static void Describe(Schema<BaseActiveSkillData>& schema);

  /// The slowing skill reads these two as its damage and its duration.
  float manaRegen = 0;
  float manaRegentime = 0;
  float stunSkilltime = 0;
  float stunDmg = 0;
  float aoeDmg = 0;
  float aoeArea = 0;
  float singleDmg = 0;
  float virtualhpIncrease = 0;
  float virtualhpTime = 0;
  float virtualdefIncrease = 0;
  float virtualdefTime = 0;
  float kbRange = 0;  ///< Knock-back, in world units.
  float teamHealing = 0;
  float singleHealing = 0;
};

/// The passive numbers of a plant or an orb; the plant's class decides which apply.
struct BasePassiveSkillData : BaseSkillData {
  static void Describe(Schema<BasePassiveSkillData>& schema);

  float manaRecup = 0;
  float manaIncrease = 0;
  float evasionRate = 0;
  float hpRegen = 0;
  float criticalRate = 0;
  float criticalDmg = 0;
  float lifestealRate = 0;
  float lifestealPercent = 0;
  float waterUsetime = 0;
  float farmRate = 0;
};

/// A plant's two skills. Either may be absent.
struct SkillData {
  static void Describe(Schema<SkillData>& schema);

  /// Digits: the first is the class, and the parity of the fourth tells the two skills of a class apart.
  std::string skillId;
  int classType = 0;
  /// The plant's pet has raised the active skill's numbers.
  bool hasUpFromPET = false;
  std::shared_ptr<BaseActiveSkillData> active;
  std::shared_ptr<BasePassiveSkillData> passive;
};

}  // namespace qm
