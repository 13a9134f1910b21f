#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/base/json.h"
#include "localserver/game/daily_tables.h"
#include "localserver/game/farm.h"
#include "localserver/game/farm_market.h"

namespace qm::localserver {

struct Refusal;

/// The edition of the language, or else the English one.
template <class Edition>
const Edition& InLanguage(const std::map<std::string, Edition>& editions, const std::string& language) {
  const auto edition = editions.find(language);
  return edition == editions.end() ? editions.at("en") : edition->second;
}

/// The text with each "{}" replaced by the next of the values.
std::string Filled(std::string_view text, const std::vector<std::string>& values);

struct AdvertRule {
  std::string name;
  int perDay = 0;
  int cooldown = 0;
  JSON_FIELDS(AdvertRule, name, perDay, cooldown)
};

struct Config {
  /// Clients fetch the chapters and monsters again when this rises.
  int dataVersion = 1;
  double specialMonsterScaleRate = 1;
  int revivalTime = 0;
  int revivalTimeForAds = 0;
  int revivalTimeForGem = 0;
  int revivalPriceForGem = 0;
  int renamePrice = 0;
  int bonusSyncData = 0;
  double gmoxaPerGem = 1;
  /// The percent of the opponent's power below which an arena match that ends level is lost whatever the kills.
  int pvpPowerLevelX = 0;
  /// Whether each arena mode is open, by its name.
  std::map<std::string, bool> arenaModes;
  std::vector<AdvertRule> adverts;
  Json boosterData;
  /// The events' descriptions.
  Text specialEvent;
  Text bossEvent;
  /// Lines by language and channel. There is always English.
  std::map<std::string, std::map<std::string, std::vector<std::string>>> news;
  FarmTable farm;
  FarmMarketTable farmMarket;
  JSON_FIELDS(Config, dataVersion, specialMonsterScaleRate, revivalTime, revivalTimeForAds, revivalTimeForGem,
              revivalPriceForGem, renamePrice, bonusSyncData, gmoxaPerGem, pvpPowerLevelX, arenaModes, adverts,
              boosterData, specialEvent, bossEvent, news, farm, farmMarket)
};

struct Growth {
  double perLevel = 0;
  double exponent = 1;
  std::array<double, 5> byRarity{};
  double skillPerStar = 0;
  double skillFromPet = 0;
  JSON_FIELDS(Growth, perLevel, exponent, byRarity, skillPerStar, skillFromPet)
};

/// The numbers are those of a common plant of one star at level 1.
struct PlantKind {
  Text name;
  int classType = 0;
  std::string skill;
  double health = 0;
  double attack = 0;
  double speed = 1;
  double defence = 0;
  double farmRate = 5;
  int mana = 100;
  double manaRegen = 3;
  JSON_FIELDS(PlantKind, name, classType, skill, health, attack, speed, defence, farmRate, mana, manaRegen)
};

/// A skill's `name` and `description` are texts by language.
struct SkillKind {
  /// The key of `active` that stars and pets raise.
  std::string grows;
  Json active;
  Json passive;
  JSON_FIELDS(SkillKind, grows, active, passive)
};

struct OrbKind {
  Text name;
  Text description;
  int classType = 0;
  int health = 0;
  int attack = 0;
  int defence = 0;
  JSON_FIELDS(OrbKind, name, description, classType, health, attack, defence)
};

struct PetKind {
  Text name;
  Text description;
  int classType = 0;
  /// With texts by language, as a plant's skill has.
  Json active;
  Json passive;
  JSON_FIELDS(PetKind, name, description, classType, active, passive)
};

struct ItemKind {
  /// Whether it is kept in the storage, rather than turned into something else when bought.
  bool IsStored() const { return !purpose.empty(); }

  std::string id;
  /// The id, unless the table says otherwise.
  std::string type;
  Text name;
  Text description;
  std::string purpose;
  int value = 0;
  /// Uses in one battle.
  int limit = 0;
  int price = 0;
  std::string currency;
  JSON_FIELDS(ItemKind, id, type, name, description, purpose, value, limit, price, currency)
};

struct ChestKind {
  std::string type;
  Text name;
  Text description;
  /// Percent by rarity.
  std::array<int, 5> rates{};
  JSON_FIELDS(ChestKind, type, name, description, rates)
};

/// One role that every chapter casts; the numbers are those at strength 1.
struct MonsterKind {
  bool IsBoss() const { return kind >= 18; }
  bool IsMiniBoss() const { return kind > 10 && !IsBoss(); }

  /// The id within a chapter.
  int kind = 0;
  /// By chapter, or one for all.
  std::vector<std::string> names;
  /// Empty for a monster whose skin is named after its id.
  std::string skin;
  /// The level of the first chapter from which waves hold it; 0 for those that waves do not draw.
  int debut = 0;
  double health = 0;
  double attack = 0;
  double speed = 1;
  double defence = 0;
  double pace = 1;
  double range = 0;
  double skillDamage = 0;
  double stunDamage = 0;
  double stunTime = 0;
  double healPercent = 0;
  double defencePercent = 0;
  /// The kinds that a boss calls at each of its health marks.
  std::vector<std::vector<int>> minions;
  /// For a boss: how many times the power of a lineup of its level's strength that level calls for.
  double power = 1;
  JSON_FIELDS(MonsterKind, kind, names, skin, debut, health, attack, speed, defence, pace, range, skillDamage,
              stunDamage, stunTime, healPercent, defencePercent, minions, power)
};

struct LevelChest {
  int level = 0;
  std::string type;
  /// The item, chest, orb or crystal colour that `type` stands for.
  std::string of;
  std::vector<std::string> plants;
  int quantity = 1;
  int rarity = 1;
  int star = 1;
  JSON_FIELDS(LevelChest, level, type, of, plants, quantity, rarity, star)
};

struct Chapter {
  /// A value at the chapter's first level and at its last.
  using Curve = std::array<double, 2>;
  double At(const Curve& curve, int level) const;

  Text name;
  int levels = 0;
  /// One for each boss, in the order of the monster table.
  std::vector<int> bossLevels;
  /// How many times stronger than a new player's lineup a lineup should be.
  Curve strength{};
  Curve waves{};
  /// Enemies in a wave.
  Curve crowd{};
  Curve gold{};
  Curve exp{};
  std::vector<LevelChest> rewards;
  JSON_FIELDS(Chapter, name, levels, bossLevels, strength, waves, crowd, gold, exp, rewards)
};

/// How crystals of one grade become one of the next: `material` of grade `from` and the price of each.
struct CrystalMerge {
  std::string from;
  int material = 1;
  int gold = 0;
  /// Above 0, the price is in gems.
  int gem = 0;
  JSON_FIELDS(CrystalMerge, from, material, gold, gem)
};

/// What every orb box is called; "{}" stands for its grade.
struct OrbBoxKind {
  Text name;
  Text description;
  JSON_FIELDS(OrbBoxKind, name, description)
};

/// What the farm yields and the storage keeps: seeds and the four pieces of each grade of egg.
struct FarmItemKind {
  std::string type;
  Text name;
  Text description;
  JSON_FIELDS(FarmItemKind, type, name, description)
};

/// What crafting one grade of a kind costs, and its chance in percent. `crystal` is taken of each colour.
struct CraftCondition {
  std::string type;
  int seedCost = 0;
  int crystal = 0;
  int rate = 0;
  JSON_FIELDS(CraftCondition, type, seedCost, crystal, rate)
};

/// The chances in percent of each rarity of pet that an egg of a grade hatches.
struct PetRate {
  std::string type;
  int common = 0;
  int uncommon = 0;
  int rare = 0;
  int mythic = 0;
  int legend = 0;
  JSON_FIELDS(PetRate, type, common, uncommon, rare, mythic, legend)
};

/// The game's numbers, read once from the tables folder. Reading throws when a file is missing or malformed.
struct Tables {
  explicit Tables(const std::filesystem::path& folder);

  /// Nothing for an unknown id or type.
  const ItemKind* FindItem(std::string_view id) const;
  const ChestKind* FindChest(std::string_view type) const;
  const FarmItemKind* FindFarmItem(std::string_view type) const;
  /// Counted from 1; refuses the request for any other number.
  const Chapter& GetChapter(int number) const;
  int ChapterCount() const { return static_cast<int>(chapters.size()); }
  /// A refusal's message in the language, or else in English.
  std::string Say(const Refusal& refusal, const std::string& language) const;

  Config config;
  Growth growth;
  std::map<std::string, PlantKind> plants;
  std::map<std::string, SkillKind> skills;
  std::map<std::string, OrbKind> orbs;
  std::map<std::string, PetKind> pets;
  std::vector<ItemKind> items;
  std::vector<ChestKind> chests;
  std::vector<std::string> crystalColors;
  /// By reward type, such as "redShard".
  std::map<std::string, Text> crystalNames;
  Text crystalDescription;
  Text shardDescription;
  Text holyDescription;
  /// By the grade made: "crystal" and "holy".
  std::map<std::string, CrystalMerge> crystalMerges;
  OrbBoxKind orbBox;
  std::vector<FarmItemKind> farmItems;
  /// By kind, "chest" or "box", one condition a grade.
  std::map<std::string, std::vector<CraftCondition>> crafting;
  std::vector<PetRate> petRates;
  DailyTables daily;
  std::vector<MonsterKind> monsters;
  std::vector<Chapter> chapters;
  /// The server's messages by language, then by their English.
  std::map<std::string, std::map<std::string, std::string>> messages;
  /// Player states by name: "guest" is how everyone starts, and the others say how they differ from it.
  Json profiles;
};

}  // namespace qm::localserver
