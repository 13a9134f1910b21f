/*
 * Turns ids from the records into pictures, skeletons and templates by building asset paths from
 * them. Most lookups add a folder prefix to the id; the others first split the id, translate it or
 * try several folders in turn. The paths must agree with the names of the assets, so changing a
 * prefix here means moving the assets too.
 */
#include "data/records/pictures.h"

#include <fmt/format.h>
#include <array>

#include "data/records/plants/grades.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "engine/scene/blueprint_library.h"

namespace qm {
namespace {

/// A monster id is its chapter times this, plus its kind.
constexpr int kKindsPerChapter = 1000;

// Keyed by the kind alone, so a boss looks the same in every chapter. Kinds missing here, such as
// 16 and 17, use the portrait named by their full id.
constexpr std::pair<int, std::string_view> kBossPortraits[] = {
    {11, "miniboss_1"}, {12, "miniboss_2"},  {13, "miniboss_3"}, {14, "miniboss_4"},
    {15, "miniboss_5"}, {18, "poseidombie"}, {19, "kingclown"},  {20, "projectm"},
};

constexpr std::array kRarityColors = {"#a8a4a8", "#7cc444", "#4fb4f5", "#c05ae0", "#ffab2e"};

Picture Named(std::string_view prefix, const auto& id) { return Picture::Find(fmt::format("{}{}", prefix, id)); }

Picture ForRarity(std::string_view prefix, int rarity) {
  return Named(prefix, EnumName(static_cast<RarityEnum>(rarity)));
}

/// The skeleton in `folder` that the id names before its "_", if it has the skin.
SkinnedSkeleton Skinned(std::string_view folder, std::string_view skinId, std::string_view skin) {
  // Without a "_", find gives npos and substr keeps the whole id.
  const auto asset = SkeletonAsset::Find(fmt::format("{}/{}", folder, skinId.substr(0, skinId.find('_'))));
  if (!asset || !asset->FindSkin(skin)) return {};
  return {asset, std::string(skin)};
}

// Asks the library first, so an unknown id gives an empty Template instead of being looked up.
Template TemplateIfAny(const std::string& id) { return BlueprintLibrary::HasTemplate(id) ? Template(id) : Template(); }

}  // namespace

Picture Portrait(std::string_view skinId) { return Named("portraits/", skinId); }

Picture EnemyPortrait(int monsterId) {
  for (const auto& [kind, boss] : kBossPortraits) {
    // Monster 3018 leaves 18, and so gets the portrait poseidombie.
    if (monsterId % kKindsPerChapter == kind) return Portrait(boss);
  }
  return Named("portraits/", monsterId);
}

// A plant's skin bears the full id: pea_2 means skin pea_2 of skeleton plants/pea.
SkinnedSkeleton PlantSkeleton(std::string_view skinId) { return Skinned("plants", skinId, skinId); }

SkinnedSkeleton PetSkeleton(std::string_view skinId) {
  // A pet's skin is only the part after the first "_": cat_2 means skin 2 of pets/cat. Without a
  // "_", npos + 1 wraps to 0 and the whole id is the skin.
  return Skinned("pets", skinId, skinId.substr(skinId.find('_') + 1));
}

Picture RewardIcon(std::string_view type) {
  // The order matters: an icon in the reward folder hides one of the same name in the later
  // folders.
  for (const std::string_view folder : {"icons/reward/", "icons/shop/", "icons/crystal/"}) {
    if (const Picture icon = Named(folder, type)) return icon;
  }
  // An orb or a pet is shown by its skin.
  if (const Picture orb = OrbIcon(type)) return orb;
  return Portrait(type);
}

Picture CrystalIcon(std::string_view color, std::string_view type) {
  return Picture::Find(fmt::format("icons/crystal/{}{}", color, type));
}

Picture OrbIcon(std::string_view skinId) { return Named("icons/orb/", skinId); }

Picture OrbBoxIcon(std::string_view img) { return Named("icons/reward/box", img); }

Picture SkillIcon(std::string_view skillId) { return Named("icons/skill/", skillId); }

Picture PassiveSkillIcon(std::string_view skillId) { return Named("icons/passive/", skillId); }

Picture PetSkillIcon(PetSkillEnum type) {
  constexpr int kPassiveHundreds = 3;
  const int digits = static_cast<int>(type);
  if (digits / 100 != kPassiveHundreds) return Named("icons/pet_skill/", digits);
  // Rebuilds the passive skill's id from the last two digits, swapped around two zeros: 312 gives
  // 2 and 1, hence 2001.
  return PassiveSkillIcon(fmt::format("{}00{}", digits % 10, digits / 10 % 10));
}

Picture ClassIcon(int classType) { return Named("icons/class/", classType); }

Picture FlagIcon(std::string_view code) {
  // Lowered first, so that GB and gb find the same picture.
  const std::string lower = ToLower(std::string(code));
  // English goes under the British flag.
  return Named("icons/flag/", lower == "gb" ? "en" : lower);
}

Template SkillTemplate(std::string_view skillId) { return TemplateIfAny(fmt::format("battle/skills/{}", skillId)); }

Template PetSkillTemplate(int skillId) { return TemplateIfAny(fmt::format("battle/pet_skills/{}", skillId)); }

Picture RarityFrame(int rarity) { return ForRarity("ui/frame_", rarity); }

Picture RarityBorder(int rarity) { return ForRarity("ui/border_", rarity); }

Picture RarityCard(int rarity) { return ForRarity("ui/card_", rarity); }

Picture RarityTag(int rarity) { return ForRarity("ui/tag_", rarity); }

Color RarityColor(int rarity) {
  // Rarities count from 1, so 1 to 5 read entries 0 to 4. Anything else must leave here, before
  // the index below goes out of bounds.
  if (rarity < 1 || rarity > std::ssize(kRarityColors)) return kWhite;
  return ParseColor(kRarityColors[rarity - 1]).value_or(kWhite);
}

}  // namespace qm
