/*
 * Keeps the charges of a pet's skill and sets off its effect. SetupData must come first, because
 * it stores the plant, the skill's data and the charges that later calls read.
 */
#include "battle/pets/pet_skill_controller.h"

#include "battle/arena_link.h"
#include "battle/pets/pet_controller.h"
#include "battle/pets/pet_skill_effects.h"
#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PetSkillController);

void PetSkillController::Describe(Schema<PetSkillController>& schema) {
  schema.Field("skillFx", &PetSkillController::skillFx).Field("skillSfx", &PetSkillController::skillSfx);
}

void PetSkillController::SetupData(Ref<PlantController> owner, const ActivePetSkillData& data) {
  plant = std::move(owner);
  skillData = data;
  activeNum = plant->GetPlantData()->pet->star;
}

Ref<PetController> PetSkillController::GetPet() const { return plant->GetPet(); }

void PetSkillController::OnPreSkill() const {
  if (const Ref<PetController> pet = GetPet()) pet->OnShowPreSkill();
  Audio().PlaySfx(skillSfx);
}

void PetSkillController::OnInvokeSkill() {
  OnPreSkill();
  // IsCooldownTimeout measures from this moment: after a use at 12 seconds it turns true once 17
  // have passed.
  lastUse = Time::SinceSceneStart();
}

void PetSkillController::OnActiveSkill() {
  OnInvokeSkill();
  isActiveSkill = true;
  --activeNum;
  plant->IncreasePetActiveSkillNum();
  // The charge is spent and the use counted before this, so a use costs the same when no arena is
  // found.
  if (const Ref<ArenaLink> arena = ArenaLink::Find()) ApplyPetSkill(*arena, *plant, skillData, skillFx);
}

}  // namespace qm
