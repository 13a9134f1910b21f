#pragma once

#include <any>

#include "data/records/record_list.h"

namespace qm {

/// The last digit is the class that the skill serves, the middle one its number within that class.
enum class PetSkillEnum {
  DebuffHeal_Sp_PetSkill = 214,
  DebuffDef_Sp_PetSkill = 224,
  Untouchable_Sp_PetSkill = 234,
  BuffAtk_Dps_PetSkill = 212,
  BuffAs_Dps_PetSkill = 222,
  BuffBrain_Dps_PetSkill = 232,
  BuffDef_Tank_PetSkill = 213,
  BuffHp_Tank_PetSkill = 223,
  LivingWall_Tank_PetSkill = 233,
  Stun_Farm_PetSkill = 211,
  Counter_Farm_PetSkill = 231,
};

/// What a pet's two skills have in common.
struct PetBaseSkillData {
  static void Describe(Schema<PetBaseSkillData>& schema);

  /// The id without its tens digit.
  PetSkillEnum Type() const { return static_cast<PetSkillEnum>(skillId % 10 + skillId / 100 * 10); }

  int skillId = 0;  ///< 0 when the pet has no such skill.
  std::string name;
  std::string description;
  std::string image;
};

/// The numbers of every active pet skill; each skill reads its own. Times are seconds.
struct ActivePetSkillData : PetBaseSkillData {
  static void Describe(Schema<ActivePetSkillData>& schema);

  float pvpstun = 0;
  float silence = 0;
  float counter = 0;
  float atkbuff = 0;
  float atkbufftime = 0;
  float asbuff = 0;
  float asbufftime = 0;
  float brainbuff = 0;
  float defbuff = 0;
  float defbufftime = 0;
  float hpbuff = 0;
  float hpbufftime = 0;
  float shield = 0;
  float hpdebuff = 0;
  float hpdebufftime = 0;
  float defdebuff = 0;
  float defdebufftime = 0;
  float untouch = 0;
};

/// The server has already worked all of these but `ignoredef` into the plant's own numbers.
struct PassivePetSkillData : PetBaseSkillData {
  static void Describe(Schema<PassivePetSkillData>& schema);

  float slowSkilltime = 0;
  float stunSkilltime = 0;
  float stolen = 0;
  float singleHealing = 0;
  float teamHealing = 0;
  float aoeDmg = 0;
  float singleDmg = 0;
  /// The chance, in percent, that a hit ignores the enemy's defence.
  float ignoredef = 0;
  float virtualhpTime = 0;
  float virtualdefTime = 0;
};

struct PetSkillData {
  static void Describe(Schema<PetSkillData>& schema);

  ActivePetSkillData active;
  PassivePetSkillData passive;
};

/// Tells a listener that a pet skill was used.
struct PetSkillMessage {
  PetSkillEnum skill{};
  std::vector<std::any> data;
};

}  // namespace qm
