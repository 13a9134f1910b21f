/*
 * Binds the numbers of a pet's active and passive skill to their serialized keys. Both kinds build
 * on one shared description, and PetSkillData joins the two under a key each.
 */
#include "data/records/plants/pet_skill_data.h"

#include "engine/serial/schema.h"

namespace qm {

void PetBaseSkillData::Describe(Schema<PetBaseSkillData>& schema) {
  // Type() works from this number: 2114 gives 4 + 21 * 10 = 214, which is DebuffHeal_Sp_PetSkill.
  // An absent skill has 0, which yields 0 and matches no enumerator, so test the id before
  // switching on the type.
  schema.Field("skillId", &PetBaseSkillData::skillId)
      .Field("name", &PetBaseSkillData::name)
      .Field("description", &PetBaseSkillData::description)
      .Field("image", &PetBaseSkillData::image);
}

void ActivePetSkillData::Describe(Schema<ActivePetSkillData>& schema) {
  // The base comes in through its own description, so a key added there reaches both kinds of
  // skill without a change here.
  schema.Base<PetBaseSkillData>()
      .Field("pvpstun", &ActivePetSkillData::pvpstun)
      .Field("silence", &ActivePetSkillData::silence)
      .Field("counter", &ActivePetSkillData::counter)
      .Field("atkbuff", &ActivePetSkillData::atkbuff)
      .Field("atkbufftime", &ActivePetSkillData::atkbufftime)
      .Field("asbuff", &ActivePetSkillData::asbuff)
      .Field("asbufftime", &ActivePetSkillData::asbufftime)
      .Field("brainbuff", &ActivePetSkillData::brainbuff)
      .Field("defbuff", &ActivePetSkillData::defbuff)
      .Field("defbufftime", &ActivePetSkillData::defbufftime)
      .Field("hpbuff", &ActivePetSkillData::hpbuff)
      .Field("hpbufftime", &ActivePetSkillData::hpbufftime)
      .Field("shield", &ActivePetSkillData::shield)
      .Field("hpdebuff", &ActivePetSkillData::hpdebuff)
      .Field("hpdebufftime", &ActivePetSkillData::hpdebufftime)
      .Field("defdebuff", &ActivePetSkillData::defdebuff)
      .Field("defdebufftime", &ActivePetSkillData::defdebufftime)
      .Field("untouch", &ActivePetSkillData::untouch);
}

void PassivePetSkillData::Describe(Schema<PassivePetSkillData>& schema) {
  // Some keys, such as `stunSkilltime` and `aoeDmg`, are also those of a plant's active skill, but
  // they fill separate members in a separate type.
  schema.Base<PetBaseSkillData>()
      .Field("slowSkilltime", &PassivePetSkillData::slowSkilltime)
      .Field("stunSkilltime", &PassivePetSkillData::stunSkilltime)
      .Field("stolen", &PassivePetSkillData::stolen)
      .Field("singleHealing", &PassivePetSkillData::singleHealing)
      .Field("teamHealing", &PassivePetSkillData::teamHealing)
      .Field("aoeDmg", &PassivePetSkillData::aoeDmg)
      .Field("singleDmg", &PassivePetSkillData::singleDmg)
      .Field("ignoredef", &PassivePetSkillData::ignoredef)
      .Field("virtualhpTime", &PassivePetSkillData::virtualhpTime)
      .Field("virtualdefTime", &PassivePetSkillData::virtualdefTime);
}

void PetSkillData::Describe(Schema<PetSkillData>& schema) {
  // Both skills are held by value, unlike the pointers in a plant's SkillData. There is no null to
  // test for: an absent skill shows by its `skillId` of 0.
  schema.Field("active", &PetSkillData::active).Field("passive", &PetSkillData::passive);
}

}  // namespace qm
