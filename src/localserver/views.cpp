/*
 * Turns the player's state and the game's tables into the JSON that the client reads. Each view
 * looks up the kind behind an owned thing by its code, picks the texts in the player's language
 * and works out the numbers that depend on level, rarity or star. PlantView is the widest: it
 * calls on the orb, pet and skill views and adds the orbs' bonuses to the plant's own strength.
 * Nothing here changes the player, so a view shows the state as it is at the moment of the call.
 */
#include "localserver/views.h"

#include <fmt/format.h>

#include <cmath>

#include "localserver/game/growth.h"
#include "localserver/rewards.h"

namespace qm::localserver {
namespace {

/// Makes the first player's id look like anybody else's.
constexpr std::int64_t kFirstShownId = 10'428'000;

/// A skill as the tables have it, with its texts in the language.
Json Localised(Json skill, const std::string& language) {
  // The skill was passed by value, so the texts are replaced in a copy and the tables keep all
  // their languages. A key that the skill lacks is skipped, and its other fields pass through
  // untouched.
  for (const char* key : {"name", "description"}) {
    if (skill.contains(key)) skill[key] = InLanguage(skill[key].get<Text>(), language);
  }
  return skill;
}

// Gives null when no piece has the id, which callers use to tell an empty slot from a filled one.
// The pointer leads into the vector itself, so it holds only until the vector is changed.
const Equipment* Find(const std::vector<Equipment>& owned, const std::string& id) {
  const auto found = std::ranges::find(owned, id, &Equipment::id);
  return found == owned.end() ? nullptr : &*found;
}

/// The numbers that levels and orbs change.
struct Might {
  int health = 0;
  int attack = 0;
  int defence = 0;
};

// Scales the kind's numbers by the plant's strength and rounds each to the nearest whole. At
// strength 4, a kind with 100 health, 20 attack and 10 defence comes to 400, 80 and 20, since the
// square root only doubles defence.
Might PlantMight(const Tables& tables, const Plant& plant) {
  const PlantKind& kind = tables.plants.at(plant.code);
  const double strength = Strength(tables.growth, plant);
  // Defence takes a share off each hit, so it must grow more slowly than what it meets.
  return {static_cast<int>(std::lround(kind.health * strength)), static_cast<int>(std::lround(kind.attack * strength)),
          static_cast<int>(std::lround(kind.defence * std::sqrt(strength)))};
}

// Rarity and star add up to one multiplier, less one so that rarity 1 with star 1 gives the kind's
// plain numbers. Rarity 3 with star 2 gives 4, so an attack of 5 becomes 20.
Might OrbMight(const Tables& tables, const Equipment& orb) {
  const OrbKind& kind = tables.orbs.at(orb.code);
  const int grade = orb.rarity + orb.star - 1;
  return {kind.health * grade, kind.attack * grade, kind.defence * grade};
}

// Only MaxHP, ATK and DEF come from the might passed in. HP is the plant's current health, and the
// rest are the kind's fixed values, so they are the same in the base and the total stats.
Json StatsView(const PlantKind& kind, const Plant& plant, const Might& might) {
  return {{"HP", plant.health},   {"MaxHP", might.health}, {"ATK", might.attack},  {"AS", kind.speed},
          {"DEF", might.defence}, {"FR", kind.farmRate},   {"MR", kind.manaRegen}, {"MANA", kind.mana}};
}

/// A pet raises the skill of a plant of its own class.
Json SkillView(const PlayerCall& call, const Plant& plant, const Equipment* pet) {
  const Tables& tables = call.tables;
  const PlantKind& kind = tables.plants.at(plant.code);
  const SkillKind& skill = tables.skills.at(kind.skill);
  // The test for null comes first, so a plant without a pet causes no lookup in the pet table.
  const bool raised = pet && tables.pets.at(pet->code).classType == kind.classType;
  // The bonuses are added together, not multiplied. With 0.1 for each star and 0.2 from a pet, a
  // plant of star 3 gets 1 + 0.2 + 0.2 = 1.4; at star 1 without a matching pet the factor is 1.
  const double factor = 1 + tables.growth.skillPerStar * (plant.star - 1) + (raised ? tables.growth.skillFromPet : 0);
  Json active = Localised(skill.active, call.player.language);
  // Only the field that the skill names in `grows` is scaled, and it is rounded to one decimal:
  // 12.34 is sent as 12.3. at() throws if the active skill has no such field. The passive skill is
  // sent unscaled.
  active[skill.grows] = std::round(10 * factor * active.at(skill.grows).get<double>()) / 10;
  return {{"skillId", kind.skill},
          {"classType", kind.classType},
          {"hasUpFromPET", raised},
          {"active", active},
          {"passive", Localised(skill.passive, call.player.language)}};
}

// Serves orbs and pets alike by looking for the id in both places where a plant can hold it.
// Nothing on the equipment records that it is worn; the plants are the only source, and they are
// searched anew on each call.
const char* WornStatus(const Player& player, const Equipment& equipment) {
  const bool worn = std::ranges::any_of(player.plants, [&](const Plant& plant) {
    return plant.pet == equipment.id || std::ranges::count(plant.orbs, equipment.id) > 0;
  });
  return worn ? "used" : "unused";
}

}  // namespace

Json UserView(const PlayerCall& call) {
  const Player& player = call.player;
  // The referral code is the shown id in hexadecimal: player 1 has the id 10428001 and the code
  // QM9F1E61. The time left of the double reward stops at zero once it has run out, while its end
  // is still sent as stored.
  return {{"id", ShownId(player)},
          {"name", player.name},
          {"avatar", player.avatar},
          {"email", player.email},
          {"refCode", fmt::format("QM{:X}", kFirstShownId + player.id)},
          {"walletAddress", player.walletAddress},
          {"isBlockchain", !player.walletAddress.empty()},
          {"country", "GB"},
          {"lang", player.language},
          {"status", "active"},
          {"userType", 1},
          {"changeNameCount", player.renames},
          {"gold", player.gold},
          {"gem", player.gem},
          {"gmoxa", player.gmoxa},
          {"energy", player.energy},
          {"recuperateEnergyTime", player.SecondsToRefill(call.now)},
          {"nextChapter", player.frontier.chapter},
          {"nextLevel", player.frontier.level},
          {"totalPVE", player.wins + player.losses},
          {"win", {{"pve", player.wins}, {"pvp", 0}}},
          {"lost", {{"pve", player.losses}, {"pvp", 0}}},
          {"x2RewardTime", std::max<Time>(0, player.doubleRewardUntil - call.now)},
          {"endTimeX2", TimeText(player.doubleRewardUntil)},
          {"boosterData", call.tables.config.boosterData}};
}

// Holds the two energy fields of UserView under the same keys, so a change to one of the views
// belongs in the other too.
Json EnergyView(const PlayerCall& call) {
  return {{"energy", call.player.energy}, {"recuperateEnergyTime", call.player.SecondsToRefill(call.now)}};
}

// The number is the sum that UserView writes into the referral code, so both must keep the same
// offset.
std::string ShownId(const Player& player) { return std::to_string(kFirstShownId + player.id); }

Json LineupView(const PlayerCall& call) { return LineupView(call, "pve"); }

Json LineupView(const PlayerCall& call, const std::string& type) {
  // Stands in for an arena mode that has no lineup yet, so the answer keeps its shape. It is
  // static because `shown` is a reference and needs an object that outlives the choice below.
  static const Lineup kNone;
  const auto arena = call.player.arena.lineups.find(type);
  // The lane battle's lineup is kept on the player and the others in the arena's map, so "pve" is
  // settled before the result of the search is used.
  const Lineup& shown = type == "pve"                              ? call.player.lineup
                        : arena == call.player.arena.lineups.end() ? kNone
                                                                   : arena->second;
  return {{"id", "lineup-" + type},
          {"userId", ShownId(call.player)},
          {"type", type},
          {"heros", shown.plants},
          {"items", shown.items}};
}

Json PlantView(const PlayerCall& call, const Plant& plant) {
  const PlantKind& kind = call.tables.plants.at(plant.code);
  const Equipment* pet = Find(call.player.pets, plant.pet);
  const Might base = PlantMight(call.tables, plant);

  // Starts from the plant's own numbers and gathers the orbs' bonuses, while `base` stays as it
  // was. The client gets both, as "stats" and "baseStats".
  Might total = base;
  Json orbs = Json::array();
  for (const std::string& id : plant.orbs) {
    const Equipment* orb = Find(call.player.orbs, id);
    // An id that matches no owned orb still yields an entry, with star 0, so the array keeps one
    // place for each entry in the plant's list. Its bonus is all zeros.
    orbs.push_back(orb ? OrbView(call, *orb) : Json{{"star", 0}});
    const Might bonus = orb ? OrbMight(call.tables, *orb) : Might{};
    total = {total.health + bonus.health, total.attack + bonus.attack, total.defence + bonus.defence};
  }

  Json view{{"id", plant.id},
            {"code", plant.code},
            {"name", InLanguage(kind.name, call.player.language)},
            {"skin", plant.code + "_1"},
            {"classType", kind.classType},
            {"rarity", plant.rarity},
            {"star", plant.star},
            {"level", plant.level},
            {"levelMax", LevelMax(plant)},
            {"exp", plant.exp},
            {"expTarget", ExpTarget(plant)},
            {"baseStats", StatsView(kind, plant, base)},
            {"stats", StatsView(kind, plant, total)},
            {"skill", SkillView(call, plant, pet)},
            {"orbslot", OrbSlots(plant)},
            {"orbs", orbs},
            {"status", plant.IsAlive() ? "used" : "died"},
            {"isLive", plant.IsAlive()},
            {"diedTime", TimeText(plant.diedAt)},
            {"revivalTime", TimeText(plant.revivesAt)},
            {"inStrategicPVE", call.player.lineup.HasPlant(plant.id)},
            {"inFarm", call.player.farm.Holds(plant.id)}};
  // These flags say whether the plant stands in each arena mode's lineup. A mode without a lineup
  // gives false, so the client finds all four keys on every plant.
  for (const auto& [mode, key] :
       {std::pair{"pvp_free", "inStrategicPVPFree"}, std::pair{"pvp_rare", "inStrategicPVPRare"},
        std::pair{"pvp_mythic", "inStrategicPVPMythic"}, std::pair{"pvp_legend", "inStrategicPVPLegend"}}) {
    const auto lineup = call.player.arena.lineups.find(mode);
    view[key] = lineup != call.player.arena.lineups.end() && lineup->second.HasPlant(plant.id);
  }
  if (pet) view["pet"] = PetView(call, *pet);
  return view;
}

Json PlantListView(const PlayerCall& call) {
  return ArrayOf(call.player.plants, [&](const Plant& plant) { return PlantView(call, plant); });
}

Json OrbView(const PlayerCall& call, const Equipment& orb) {
  const OrbKind& kind = call.tables.orbs.at(orb.code);
  const Might might = OrbMight(call.tables, orb);
  const std::string& language = call.player.language;
  // HP and MaxHP carry the same number, since an orb has no health of its own to lose. The empty
  // skill object keeps the key present.
  return {{"id", orb.id},
          {"name", InLanguage(kind.name, language)},
          {"description", InLanguage(kind.description, language)},
          {"skinId", orb.code},
          {"classType", kind.classType},
          {"rarity", orb.rarity},
          {"star", orb.star},
          {"status", WornStatus(call.player, orb)},
          {"stats", {{"HP", might.health}, {"MaxHP", might.health}, {"ATK", might.attack}, {"DEF", might.defence}}},
          {"skill", Json::object()},
          {"isNFT", orb.IsBound()}};
}

Json PetView(const PlayerCall& call, const Equipment& pet) {
  const PetKind& kind = call.tables.pets.at(pet.code);
  const std::string& language = call.player.language;
  // The skin changes with every second star: 1 and 2 give the suffix 1, 3 and 4 give 2, and 5
  // gives 3.
  return {{"id", pet.id},
          {"name", InLanguage(kind.name, language)},
          {"description", InLanguage(kind.description, language)},
          {"skinId", fmt::format("{}_{}", pet.code, (pet.star + 1) / 2)},
          {"classType", kind.classType},
          {"rarity", pet.rarity},
          {"star", pet.star},
          {"status", WornStatus(call.player, pet)},
          {"skill", {{"active", Localised(kind.active, language)}, {"passive", Localised(kind.passive, language)}}},
          {"isNFT", pet.IsBound()},
          {"nftId", pet.nftId}};
}

Json ItemView(const PlayerCall& call, const ItemKind& item, int quantity) {
  const std::string& language = call.player.language;
  return {{"id", item.id},          {"img", item.id},
          {"type", item.type},      {"name", InLanguage(item.name, language)},
          {"quantity", quantity},   {"description", InLanguage(item.description, language)},
          {"pupose", item.purpose}, {"value", item.value},
          {"limit", item.limit},    {"price", item.price},
          {"unit", item.currency}};
}

Json ChestView(const PlayerCall& call, const ChestKind& chest, int quantity) {
  // The binding fixes both the number and the order of the rates, from common to legendary.
  // Another rarity in the table won't compile until it is given a name here.
  const auto [common, uncommon, rare, mythical, legendary] = chest.rates;
  const Json rate{
      {"common", common}, {"uncommon", uncommon}, {"rare", rare}, {"mythical", mythical}, {"legendary", legendary}};
  return {{"type", chest.type},
          {"name", InLanguage(chest.name, call.player.language)},
          {"description", InLanguage(chest.description, call.player.language)},
          {"quantity", quantity},
          {"rate", rate}};
}

Json CrystalView(const PlayerCall& call, const std::string& type, const std::string& color, int quantity) {
  const Tables& tables = call.tables;
  const std::string& language = call.player.language;
  // Any type other than "shard" and "holy" gets the crystal description. The name below is
  // stricter: at() throws if the joined type and color have no entry in the table.
  const Text& description = type == "shard"  ? tables.shardDescription
                            : type == "holy" ? tables.holyDescription
                                             : tables.crystalDescription;
  return {{"type", type},
          {"color", color},
          {"name", InLanguage(tables.crystalNames.at(CrystalReward(type, color)), language)},
          {"description", InLanguage(description, language)},
          {"quantity", quantity},
          {"condition", Json::array()}};
}

Json LevelRewardsView(const PlayerCall& call, int chapter) {
  const Json rewards = ArrayOf(call.tables.GetChapter(chapter).rewards, [&](const LevelChest& chest) {
    // Claims are recorded under the text form of chapter and level, so whatever stores a claim
    // must use the same form or the chest will show as unclaimed.
    const LevelId level{chapter, chest.level};
    const bool received = call.player.claimedLevels.contains(level.Text());
    // A chest is in one of three states: not cleared yet, with both flags false; ready, with only
    // allowClaim true; and taken, with only received true.
    return Json{{"level", chest.level},
                {"type", chest.type},
                {"quantity", chest.quantity},
                {"received", received},
                {"allowClaim", !received && call.player.HasCleared(level)}};
  });
  return {{"chapter", chapter}, {"rewards", rewards}};
}

}  // namespace qm::localserver
