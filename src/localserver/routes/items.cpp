// The item catalogue, and using an item in a battle or in the menu.

#include "localserver/game/growth.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

Json Catalogue(PlayerCall& call) {
  return ArrayOf(call.tables.items, [&](const ItemKind& item) { return ItemView(call, item, 1); });
}

/// Only counts the use: what it did to the plant arrives with the battle's result, which may even overtake it.
void UseInBattle(PlayerCall& call, const ItemKind& item) {
  // The checks tie the use to the current battle, to a plant in its lineup and to an item that was
  // brought along.
  Battle& battle = call.player.battle;
  Require(call.Field<std::string>("pveId") == battle.id, "This battle is over.");
  Require(battle.lineup.HasPlant(call.Field<std::string>("heroId")), "This plant is not in the battle.");
  Require(std::ranges::count(battle.lineup.items, item.type) > 0, "This item was not taken into the battle.");
  // Counts first and compares afterwards: with a limit of 2, the third use makes the count 3 and
  // is refused.
  Require(++battle.itemsUsed[item.type] <= item.limit, "No more of this item can be used in one battle.");
}

void UseOnPlant(PlayerCall& call, const ItemKind& item) {
  Plant& plant = call.player.GetPlant(call.Field<std::string>("heroId"));
  // Revival is the one purpose that needs a knocked-out plant; healing needs one that is alive and
  // below full health.
  if (item.purpose == "revival") {
    Require(!plant.IsAlive(), "This plant is alive.");
    plant.Revive();
    return;
  }
  Require(item.purpose == "hp", "This item can only be used in a battle.");
  Require(plant.IsAlive(), "This plant must be revived first.");
  Require(plant.health < kFullHealth, "This plant is not hurt.");
  SetHealth(plant, plant.health + item.value, call.now, call.tables.config);
}

Json UseItem(PlayerCall& call) {
  const ItemKind* item = call.tables.FindItem(call.Field<std::string>("itemType"));
  Require(item && item->IsStored(), "There is no such item.");
  Require(call.Field<int>("quantity") == 1, "Items are used one at a time.");
  call.player.TakeItem(item->type);
  CountForMissions(call.player.round, call.now, "item");

  if (item->purpose == "event") {
    // Extends a bonus that is still running and otherwise starts from now: with 100 seconds left,
    // a value of 3600 makes it end 3700 seconds from now.
    call.player.doubleRewardUntil = std::max(call.player.doubleRewardUntil, call.now) + item->value;
    return UserView(call);
  }
  // The ids choose the place of use. A pvpId wins over a pveId, and when both are empty the item
  // is used from the menu. Event items have already returned above, with the user's view instead
  // of "used".
  if (!call.Field<std::string>("pvpId").empty()) {
    UseInArena(call, *item);
  } else if (call.Field<std::string>("pveId").empty()) {
    UseOnPlant(call, *item);
  } else {
    UseInBattle(call, *item);
  }
  return "used";
}

}  // namespace

void AddItemRoutes(Router& router) {
  router.Get("/api/items", Catalogue);
  router.Post("/api/users/useitem", UseItem);
}

}  // namespace qm::localserver
