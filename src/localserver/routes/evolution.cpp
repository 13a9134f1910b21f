// One more star for a plant, a pet or an orb. The server names the cost and the chance, and rolls: a lost roll is
// answered with `success` false and a `data` without the new record, and is charged all the same.

#include <fmt/format.h>

#include "localserver/game/growth.h"
#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr int kMostPlantStars = 5;
/// Pets and orbs evolve up to four stars.
constexpr int kMostEquipmentStars = 4;
constexpr int kRarest = 5;

/// What one try costs.
struct Cost {
  std::string color;
  int gold = 0;
  int crystal = 0;
  int shard = 0;
  int seed = 0;
  /// Percent.
  int rate = 0;
};

Cost PlantCost(const Tables& tables, const Plant& plant) {
  const int star = plant.star;
  return {.color = tables.crystalColors.at(tables.plants.at(plant.code).classType - 1),
          .gold = 15'000 * star,
          .crystal = 2 * star,
          .shard = 5 * star,
          .rate = 100 - 10 * star};
}

Cost PetCost(const Tables& tables, const Equipment& pet) {
  const int star = pet.star;
  return {.color = tables.crystalColors.at(tables.pets.at(pet.code).classType - 1),
          .gold = 8'000 * star,
          .crystal = star,
          .shard = 4 * star,
          .seed = 3 * star,
          .rate = 90 - 15 * star};
}

Cost OrbCost(const Tables& tables, const Equipment& orb) {
  const int star = orb.star;
  return {.color = tables.crystalColors.at(tables.orbs.at(orb.code).classType - 1),
          .gold = 5'000 * star,
          .crystal = star,
          .shard = 3 * star,
          .rate = 85 - 15 * star};
}

Json Materials(const Cost& cost) {
  return Json::array({{{"type", "shard"}, {"color", cost.color}, {"quantity", cost.shard}},
                      {{"type", "crystal"}, {"color", cost.color}, {"quantity", cost.crystal}}});
}

/// Takes the cost, refusing the request for what the player lacks, and rolls.
bool Pay(PlayerCall& call, const Cost& cost) {
  Player& player = call.player;
  player.ChargeGoldOrGems(cost.gold);
  for (const auto& [type, quantity] : {std::pair{"crystal", cost.crystal}, std::pair{"shard", cost.shard}}) {
    int& held = player.crystals[CrystalReward(type, cost.color)];
    Require(held >= quantity, "You do not have enough crystals.");
    held -= quantity;
  }
  int& seeds = player.farmItems["seed"];
  Require(seeds >= cost.seed, "You do not have enough seeds.");
  seeds -= cost.seed;
  const bool won = call.dice.Percent("evolution", cost.rate);
  call.success = won;
  return won;
}

/// The plant that wears or carries it, if one does.
const Plant* Bearer(const Player& player, const std::string& id) {
  const auto found = std::ranges::find_if(
      player.plants, [&](const Plant& plant) { return plant.pet == id || std::ranges::count(plant.orbs, id) > 0; });
  return found == player.plants.end() ? nullptr : &*found;
}

/// The answer to an evolution of a pet or an orb: its bearer, and the record itself when the roll was won.
Json Evolved(const PlayerCall& call, const Equipment& evolved, bool won, const char* key,
             Json (*view)(const PlayerCall&, const Equipment&)) {
  Json answer = Json::object();
  if (const Plant* bearer = Bearer(call.player, evolved.id)) answer["hero"] = PlantView(call, *bearer);
  if (won) answer[key] = view(call, evolved);
  return answer;
}

Plant& EvolvablePlant(PlayerCall& call) {
  Plant& plant = call.player.GetPlant(call.Param("plant"));
  Require(plant.star < kMostPlantStars, "This plant has all the stars that it can gain.");
  Require(plant.level >= LevelMax(plant), "This plant must reach its highest level first.");
  return plant;
}

Json PlantCondition(PlayerCall& call) {
  Plant next = EvolvablePlant(call);
  const Cost cost = PlantCost(call.tables, next);
  ++next.star;
  next.level = 1;
  next.exp = 0;
  return {{"color", cost.color},
          {"shard", cost.shard},
          {"crystal", cost.crystal},
          {"holy", 0},
          {"moxa", 0},
          {"gold", cost.gold},
          {"gem", 0},
          {"rate", cost.rate},
          {"hero", PlantView(call, next)}};
}

Json EvolvePlant(PlayerCall& call) {
  Plant& plant = EvolvablePlant(call);
  // A lost roll keeps an answer, without the plant in it: an answer with nothing at all is a refusal, and free.
  if (!Pay(call, PlantCost(call.tables, plant))) return Json::object();
  ++plant.star;
  plant.level = 1;
  plant.exp = 0;
  return PlantView(call, plant);
}

Equipment& EvolvablePet(PlayerCall& call) {
  Equipment& pet = call.player.GetPet(call.Param("pet"));
  Require(pet.star < kMostEquipmentStars, "This pet has all the stars that it can gain.");
  Require(!pet.IsBound(), "One bound to a wallet cannot be evolved.");
  return pet;
}

Json PetCondition(PlayerCall& call) {
  Equipment next = EvolvablePet(call);
  const Cost cost = PetCost(call.tables, next);
  ++next.star;
  return {{"gold", cost.gold},
          {"rate", cost.rate},
          {"seed", cost.seed},
          {"material", Materials(cost)},
          {"pet", PetView(call, next)}};
}

Json EvolvePet(PlayerCall& call) {
  Equipment& pet = EvolvablePet(call);
  const bool won = Pay(call, PetCost(call.tables, pet));
  if (won) ++pet.star;
  return Evolved(call, pet, won, "pet", PetView);
}

Equipment& EvolvableOrb(PlayerCall& call) {
  Equipment& orb = call.player.GetOrb(call.Param("orb"));
  Require(orb.star < kMostEquipmentStars && orb.rarity < kRarest, "This orb has all the stars that it can gain.");
  Require(!orb.IsBound(), "One bound to a wallet cannot be evolved.");
  return orb;
}

Json OrbCondition(PlayerCall& call) {
  Equipment next = EvolvableOrb(call);
  const Cost cost = OrbCost(call.tables, next);
  ++next.star;
  return {{"gold", cost.gold}, {"rate", cost.rate}, {"material", Materials(cost)}, {"orb", OrbView(call, next)}};
}

Json EvolveOrb(PlayerCall& call) {
  Equipment& orb = EvolvableOrb(call);
  const bool won = Pay(call, OrbCost(call.tables, orb));
  if (won) ++orb.star;
  return Evolved(call, orb, won, "orb", OrbView);
}

}  // namespace

void AddEvolutionRoutes(Router& router) {
  router.Get("/api/evolution/hero/{plant}/condition", PlantCondition);
  router.Get("/api/evolution/hero/{plant}", EvolvePlant);
  router.Get("/api/evolution/pet/{pet}/condition", PetCondition);
  router.Get("/api/evolution/pet/{pet}", EvolvePet);
  router.Get("/api/evolution/orb/{orb}/condition", OrbCondition);
  router.Get("/api/v2/evolution/orb/{orb}", EvolveOrb);
}

}  // namespace qm::localserver
