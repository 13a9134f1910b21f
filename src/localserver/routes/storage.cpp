// The lists of what a player owns. Whatever is counted has a row even at zero, for the client to add to.

#include <map>
#include <ranges>
#include <string>

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

Json Items(PlayerCall& call) {
  Json rows = Json::array();
  for (const ItemKind& item : call.tables.items) {
    if (item.IsStored()) rows.push_back(ItemView(item, CountOf(call.player.items, item.type)));
  }
  return rows;
}

Json Orbs(PlayerCall& call) {
  return ArrayOf(call.player.orbs, [&](const Equipment& orb) { return OrbView(call, orb); });
}

Json Pets(PlayerCall& call) {
  return ArrayOf(call.player.pets, [&](const Equipment& pet) { return PetView(call, pet); });
}

Json Crystals(PlayerCall& call) {
  Json rows = Json::array();
  for (const char* type : {"crystal", "shard"}) {
    for (const std::string& color : call.tables.crystalColors) {
      rows.push_back(CrystalView(type, color, CountOf(call.player.crystals, CrystalReward(type, color))));
    }
  }
  return rows;
}

Json Chests(PlayerCall& call) {
  return ArrayOf(call.tables.chests,
                 [&](const ChestKind& chest) { return ChestView(chest, CountOf(call.player.chests, chest.type)); });
}

Json Boxes(PlayerCall& call) {
  return ArrayOf(call.player.boxes, [](const OrbBox& box) {
    return Json{{"id", box.id},
                {"name", "Orb Box " + box.grade},
                {"description", "Holds an orb."},
                {"rarityRate", box.grade},
                {"img", "box" + box.grade}};
  });
}

/// What the log shows of a reward type.
std::string RewardName(const Tables& tables, const std::string& type) {
  static const std::map<std::string, std::string, std::less<>> kNames{
      {"gold", "Gold"}, {"gem", "Gems"}, {"gmoxa", "Tokens"}, {"energy", "Energy"}, {"plant", "Plant"}, {"orb", "Orb"}};
  if (const auto name = kNames.find(type); name != kNames.end()) return name->second;
  if (type.starts_with("box")) return "Orb Box " + type.substr(3);
  if (const ChestKind* chest = tables.FindChest(type)) return chest->name;
  if (const ItemKind* item = tables.FindItem(type)) return item->name;
  return type;
}

/// The newest first.
Json RewardLog(PlayerCall& call) {
  Json log = Json::array();
  for (const LoggedReward& reward : std::views::reverse(call.player.rewardLog)) {
    const std::string name = RewardName(call.tables, reward.type);
    log.push_back({{"id", reward.id},
                   {"amount", reward.amount},
                   {"refId", reward.type},
                   {"description", name},
                   {"activity", reward.activity + ": " + name},
                   {"userId", std::to_string(call.player.id)},
                   {"createdAt", TimeText(reward.at)}});
  }
  return log;
}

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
  router.Get("/api/storage/farm/items", Nothing);
  router.Get("/api/mails/all", Nothing);
}

}  // namespace qm::localserver
