#pragma once

#include <string_view>

#include "data/records/plants/pet_skill_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"

namespace qm {

// From the ids that records carry to the game's art. An id that names nothing gives nothing, and is not reported.

/// The portrait of a plant's or a pet's skin, such as "101_2". Avatars are plant skins.
Picture Portrait(std::string_view skinId);
/// By monster id; the bosses and mini-bosses of all chapters share theirs.
Picture EnemyPortrait(int monsterId);

/// A skeleton and the skin of it to wear.
struct SkinnedSkeleton {
  SkeletonAsset asset;
  std::string skin;
};
SkinnedSkeleton PlantSkeleton(std::string_view skinId);
SkinnedSkeleton PetSkeleton(std::string_view skinId);

/// Any currency, item, chest, box or other reward, by its type, a shop article by its `img`, or an orb or a pet by
/// its skin.
Picture RewardIcon(std::string_view type);
/// `type` is "crystal", "shard" or "holy".
Picture CrystalIcon(std::string_view color, std::string_view type);
Picture OrbIcon(std::string_view skinId);
/// An orb box by its `img`, which names its grade.
Picture OrbBoxIcon(std::string_view img);
Picture SkillIcon(std::string_view skillId);
Picture PassiveSkillIcon(std::string_view skillId);
/// A passive one, whose type begins with 3, looks like the plants' passive of the same class and number.
Picture PetSkillIcon(PetSkillEnum type);
Picture ClassIcon(int classType);
/// By country or language code, in either case.
Picture FlagIcon(std::string_view code);

/// The effect of an active skill: templates/battle/skills/<id>.xml.
Template SkillTemplate(std::string_view skillId);
/// That of a pet's: templates/battle/pet_skills/<id>.xml.
Template PetSkillTemplate(int skillId);

// The sliced backgrounds of a rarity from 1 to 5: a square frame, its rim alone, a tall card, and a label.
Picture RarityFrame(int rarity);
Picture RarityBorder(int rarity);
Picture RarityCard(int rarity);
Picture RarityTag(int rarity);
/// White for a number that is no rarity.
Color RarityColor(int rarity);

}  // namespace qm
