#pragma once

#include "data/records/plants/pet_skill_data.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

class PetController;
class PlantController;

/// A pet's active skill in the arena, with a charge for each of the pet's stars. Its button makes it from
/// templates/battle/pet_skills/<id>, which gives its looks; what it does follows from its type (pet_skill_effects.h).
/// It lives until the scene ends.
class PetSkillController : public Component {
 public:
  static constexpr float COOL_DOWN = 5;

  static void Describe(Schema<PetSkillController>& schema);

  /// The plant must have a pet.
  void SetupData(Ref<PlantController> owner, const ActivePetSkillData& data);

  /// Uses a charge, whether or not one is left or the cooldown is over: the caller has asked.
  void OnActiveSkill();
  /// Whether a charge is left and the cooldown is over.
  bool CanActive() const { return activeNum > 0 && IsCooldownTimeout(); }
  /// The start of the scene counts as a use.
  bool IsCooldownTimeout() const { return Time::Between(lastUse, Time::SinceSceneStart()) > COOL_DOWN; }
  /// The charges that are left.
  int ActiveNum() const { return activeNum; }
  /// Whether it has been used.
  bool IsActiveSkill() const { return isActiveSkill; }

  int GetSkillId() const { return skillData.skillId; }
  const ActivePetSkillData& GetSkillData() const { return skillData; }
  const Ref<PlantController>& GetPlant() const { return plant; }
  Ref<PetController> GetPet() const;

 private:
  void OnPreSkill() const;
  void OnInvokeSkill();

  Template skillFx;
  Sound skillSfx;

  Ref<PlantController> plant;
  ActivePetSkillData skillData;
  int activeNum = 0;
  /// In game seconds since the scene started.
  double lastUse = 0;
  bool isActiveSkill = false;
};

}  // namespace qm
