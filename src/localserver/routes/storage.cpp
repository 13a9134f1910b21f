// The lists of what a player owns. Whatever is counted has a row even at zero, for the client to add to.

#include <map>
#include <ranges>
#include <string>

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

// Walks the table of kinds and not the player's holdings, so the rows keep the table's order and a
// stored kind that the player has none of still appears. Kinds for which IsStored is false get no
// row, whatever the player's count.
Json Items(PlayerCall& call) {
  Json rows = Json::array();
  for (const ItemKind& item : call.tables.items) {
    if (item.IsStored()) rows.push_back(ItemView(call, item, CountOf(call.player.items, item.type)));
  }
  return rows;
}

// One row for each piece and not for each kind, since two orbs of the same code can differ in
// rarity and star.
Json Orbs(PlayerCall& call) {
  return ArrayOf(call.player.orbs, [&](const Equipment& orb) { return OrbView(call, orb); });
}

Json Pets(PlayerCall& call) {
  return ArrayOf(call.player.pets, [&](const Equipment& pet) { return PetView(call, pet); });
}

Json Crystals(PlayerCall& call) {
  Json rows = Json::array();
  // Every type is paired with every color, so four colors would give twelve rows, those of
  // "crystal" first. CrystalReward joins the pair into the key that the player's counts are stored
  // under, and CrystalView looks up the name by the same key.
  for (const char* type : {"crystal", "shard", "holy"}) {
    for (const std::string& color : call.tables.crystalColors) {
      rows.push_back(CrystalView(call, type, color, CountOf(call.player.crystals, CrystalReward(type, color))));
    }
  }
  return rows;
}

Json Chests(PlayerCall& call) {
  return ArrayOf(call.tables.chests, [&](const ChestKind& chest) {
    return ChestView(call, chest, CountOf(call.player.chests, chest.type));
  });
}

/// Every kind that the farm yields, held or not; the client keeps those above zero.
Json FarmItems(PlayerCall& call) {
  const std::string& language = call.player.language;
  return ArrayOf(call.tables.farmItems, [&](const FarmItemKind& item) {
    return Json{{"name", InLanguage(item.name, language)},
                {"type", item.type},
                {"description", InLanguage(item.description, language)},
                {"quantity", CountOf(call.player.farmItems, item.type)}};
  });
}

Json Boxes(PlayerCall& call) {
  const OrbBoxKind& kind = call.tables.orbBox;
  const std::string& language = call.player.language;
  // All boxes share one kind and differ by grade, so the grade is filled into the common name and
  // also sent as both the rate and the picture.
  return ArrayOf(call.player.boxes, [&](const OrbBox& box) {
    return Json{{"id", box.id},
                {"name", Filled(InLanguage(kind.name, language), {box.grade})},
                {"description", InLanguage(kind.description, language)},
                {"rarityRate", box.grade},
                {"img", box.grade}};
  });
}

/// What the log shows of a reward type, in the player's language.
std::string RewardName(const PlayerCall& call, const std::string& type) {
  static const std::map<std::string, Text, std::less<>> kNames{
      {"gold", {{"en", "Gold"}, {"es", "Oro"}}},       {"gem", {{"en", "Gems"}, {"es", "Gemas"}}},
      {"gmoxa", {{"en", "Tokens"}, {"es", "Fichas"}}}, {"energy", {{"en", "Energy"}, {"es", "Energía"}}},
      {"plant", {{"en", "Plant"}, {"es", "Planta"}}},  {"orb", {{"en", "Orb"}, {"es", "Orbe"}}}};
  const std::string& language = call.player.language;
  // The fixed names are tried first, then boxes, chests and items, and the first match wins. A
  // type that matches none of them is shown as it stands, so the log can still describe it.
  if (const auto name = kNames.find(type); name != kNames.end()) return InLanguage(name->second, language);
  // The grade follows the prefix: "box3" leaves "3" to fill into the name. A type that begins with
  // "box" and has no fixed name ends here and never reaches the chest and item tables.
  if (type.starts_with("box")) return Filled(InLanguage(call.tables.orbBox.name, language), {type.substr(3)});
  if (const ChestKind* chest = call.tables.FindChest(type)) return InLanguage(chest->name, language);
  if (const ItemKind* item = call.tables.FindItem(type)) return InLanguage(item->name, language);
  return type;
}

/// What earned a logged reward, in the player's language.
const std::string& ActivityName(const PlayerCall& call, const std::string& activity) {
  static const std::map<std::string, Text, std::less<>> kActivities{
      {"battle", {{"en", "Battle won"}, {"es", "Batalla ganada"}}},
      {"card", {{"en", "Bonus card"}, {"es", "Carta extra"}}},
      {"advert", {{"en", "Advert watched"}, {"es", "Anuncio visto"}}},
      {"chest", {{"en", "Level chest"}, {"es", "Cofre de nivel"}}},
      {"shop", {{"en", "Shop"}, {"es", "Tienda"}}},
      {"exchange", {{"en", "Gem exchange"}, {"es", "Cambio de gemas"}}},
      {"gift", {{"en", "Gift"}, {"es", "Regalo"}}},
      {"sync", {{"en", "Progress saved"}, {"es", "Progreso guardado"}}},
      {"reward", {{"en", "Reward"}, {"es", "Recompensa"}}}};
  const auto found = kActivities.find(activity);
  // An activity that is not in the table is shown as "reward", so that entry must stay: at()
  // throws without it. Both branches refer into the static map, so no temporary text is made for
  // the returned reference to outlive.
  return InLanguage(found == kActivities.end() ? kActivities.at("reward") : found->second, call.player.language);
}

/// The newest first.
Json RewardLog(PlayerCall& call) {
  Json log = Json::array();
  for (const LoggedReward& reward : std::views::reverse(call.player.rewardLog)) {
    // Used twice below, alone and after the activity: a won battle that paid gold reads "Battle
    // won: Gold" in English.
    const std::string name = RewardName(call, reward.type);
    log.push_back({{"id", reward.id},
                   {"amount", reward.amount},
                   {"refId", reward.type},
                   {"description", name},
                   {"activity", ActivityName(call, reward.activity) + ": " + name},
                   {"userId", std::to_string(call.player.id)},
                   {"createdAt", TimeText(reward.at)}});
  }
  return log;
}

// Answers the mail route with an empty list, without looking at the player.
Json Nothing(PlayerCall&) { return Json::array(); }

}  // namespace

void AddStorageRoutes(Router& router) {
  router.Get("/api/users/heros", PlantListView);
  router.Get("/api/users/getRewardLog", RewardLog);
  router.Get("/api/storage/items", Items);
  router.Get("/api/storage/orbs", Orbs);
  router.Get("/api/storage/pets", Pets);
  router.Get("/api/storage/crystals", Crystals);
  router.Get("/api/storage/chests", Chests);
  router.Get("/api/storage/boxs", Boxes);
  router.Get("/api/storage/farm/items", FarmItems);
  router.Get("/api/mails/all", Nothing);
}

}  // namespace qm::localserver
