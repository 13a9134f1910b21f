/*
 * Binds a plant's skills, and the passive bonus that orbs share with them, to their serialized
 * keys. What both kinds have in common is described once and pulled in by each, and SkillData
 * holds the pair together with the id and class.
 */
#include "data/records/plants/skill_data.h"

#include "engine/serial/schema.h"

namespace qm {

void BaseSkillData::Describe(Schema<BaseSkillData>& schema) {
  // `manaCost` and `cooldown` start at 30 and 3 rather than 0, so a skill object created without
  // data still has a price and a wait.
  schema.Field("name", &BaseSkillData::name)
      .Field("code", &BaseSkillData::code)
      .Field("manaCost", &BaseSkillData::manaCost)
      .Field("cooldown", &BaseSkillData::cooldown)
      .Field("description", &BaseSkillData::description);
}

void BaseActiveSkillData::Describe(Schema<BaseActiveSkillData>& schema) {
  // Puts the common keys beside the numbers below. A new number needs both a member and a line
  // here to be part of the description.
  schema.Base<BaseSkillData>()
      .Field("manaRegen", &BaseActiveSkillData::manaRegen)
      .Field("manaRegentime", &BaseActiveSkillData::manaRegentime)
      .Field("stunSkilltime", &BaseActiveSkillData::stunSkilltime)
      .Field("stunDmg", &BaseActiveSkillData::stunDmg)
      .Field("aoeDmg", &BaseActiveSkillData::aoeDmg)
      .Field("aoeArea", &BaseActiveSkillData::aoeArea)
      .Field("singleDmg", &BaseActiveSkillData::singleDmg)
      .Field("virtualhpIncrease", &BaseActiveSkillData::virtualhpIncrease)
      .Field("virtualhpTime", &BaseActiveSkillData::virtualhpTime)
      .Field("virtualdefIncrease", &BaseActiveSkillData::virtualdefIncrease)
      .Field("virtualdefTime", &BaseActiveSkillData::virtualdefTime)
      .Field("kbRange", &BaseActiveSkillData::kbRange)
      .Field("teamHealing", &BaseActiveSkillData::teamHealing)
      .Field("singleHealing", &BaseActiveSkillData::singleHealing);
}

void BasePassiveSkillData::Describe(Schema<BasePassiveSkillData>& schema) {
  // An orb holds this type by value and a plant's SkillData by pointer, so a change to these keys
  // affects both. The spelling matters: this key is `evasionRate`, while PlantStats uses
  // `evationRate` for its own.
  schema.Base<BaseSkillData>()
      .Field("manaRecup", &BasePassiveSkillData::manaRecup)
      .Field("manaIncrease", &BasePassiveSkillData::manaIncrease)
      .Field("evasionRate", &BasePassiveSkillData::evasionRate)
      .Field("hpRegen", &BasePassiveSkillData::hpRegen)
      .Field("criticalRate", &BasePassiveSkillData::criticalRate)
      .Field("criticalDmg", &BasePassiveSkillData::criticalDmg)
      .Field("lifestealRate", &BasePassiveSkillData::lifestealRate)
      .Field("lifestealPercent", &BasePassiveSkillData::lifestealPercent)
      .Field("waterUsetime", &BasePassiveSkillData::waterUsetime)
      .Field("farmRate", &BasePassiveSkillData::farmRate);
}

void SkillData::Describe(Schema<SkillData>& schema) {
  // The id is text here, unlike the numeric one of pet skills. `active` and `passive` are pointers
  // and null when the skill is absent, so test them before use.
  schema.Field("skillId", &SkillData::skillId)
      .Field("classType", &SkillData::classType)
      .Field("hasUpFromPET", &SkillData::hasUpFromPET)
      .Field("active", &SkillData::active)
      .Field("passive", &SkillData::passive);
}

}  // namespace qm
