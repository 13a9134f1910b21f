#pragma once

#include "data/records/plants/pet_skill_data.h"
#include "engine/scene/template.h"

namespace qm {

class ArenaLink;
class PlantController;

/// Does what the skill of that plant's pet does to the arena's two sides, at once, and shows `skillFx` on each target.
/// A skill of an unknown type does nothing.
void ApplyPetSkill(ArenaLink& arena, const PlantController& owner, const ActivePetSkillData& skill,
                   const Template& skillFx);

}  // namespace qm
