// The lists of what a player owns. Whatever is counted has a row even at zero, for the client to add to.

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

Json Items(PlayerCall& call) {
  Json rows = Json::array();
  for (const ItemKind& item : call.tables.items) {
    if (item.IsStored()) rows.push_back(ItemView(call, item, CountOf(call.player.items, item.type)));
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

Json Boxes(PlayerCall& call) {
  const OrbBoxKind& kind = call.tables.orbBox;
  const std::string& language = call.player.language;
  return ArrayOf(call.player.boxes, [&](const OrbBox& box) {
    return Json{{"id", box.id},
                {"name", Filled(InLanguage(kind.name, language), {box.grade})},
                {"description", InLanguage(kind.description, language)},
                {"rarityRate", box.grade},
                {"img", "box" + box.grade}};
  });
}

Json Nothing(PlayerCall&) { return Json::array(); }

}  // namespace

void AddStorageRoutes(Router& router) {
  router.Get("/api/users/heros", PlantListView);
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
