// Buying a plant its next level, and a dead one a shorter wait.

#include "localserver/game/growth.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr int kExpPerGold = 10;

Json LevelUp(PlayerCall& call) {
  Plant& plant = call.player.GetPlant(call.Param("plant"));
  Require(plant.level < LevelMax(plant), "This plant has reached its highest level.");
  const int cost = (ExpTarget(plant) - plant.exp) / kExpPerGold;
  call.player.ChargeGoldOrGems(cost);
  ++plant.level;
  plant.exp = 0;
  return {{"heroInfo", PlantView(call, plant)}, {"cost", cost}, {"gold", call.player.gold}};
}

Json ReduceRevivalTime(PlayerCall& call) {
  Plant& plant = call.player.GetPlant(call.Param("plant"));
  Require(!plant.IsAlive(), "This plant is alive.");
  call.player.Charge("gem", call.tables.config.revivalPriceForGem);
  ShortenWait(plant, call.tables.config.revivalTimeForGem, call.now);
  return PlantView(call, plant);
}

}  // namespace

void AddPlantRoutes(Router& router) {
  router.Get("/api/heros/{plant}/levelup", LevelUp);
  router.Get("/api/users/reductRevival/{plant}", ReduceRevivalTime);
}

}  // namespace qm::localserver
