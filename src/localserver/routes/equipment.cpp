// Putting orbs and pets on a plant and taking them off. Each answers with the whole plant.

#include "localserver/game/growth.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

/// The slot's index, once it is known to be open on the plant.
size_t OpenSlot(const PlayerCall& call, const Plant& plant) {
  const int index = call.Field<int>("indexOrb");
  Require(index >= 0 && index < OrbSlots(plant), "This orb slot is not open on this plant.");
  return static_cast<size_t>(index);
}

constexpr int kOrbLesson = 112;

Json AddOrb(PlayerCall& call) {
  Player& player = call.player;
  Plant& plant = player.GetPlant(call.Field<std::string>("heroId"));
  const size_t index = OpenSlot(call, plant);
  const Equipment& orb = player.GetOrb(call.Field<std::string>("orbId"));
  for (const Plant& other : player.plants) {
    Require(&other == &plant || std::ranges::count(other.orbs, orb.id) == 0, "Another plant wears this orb.");
  }
  // Moved within the plant, it leaves its old slot; whatever the slot held goes back to the storage.
  std::ranges::replace(plant.orbs, orb.id, std::string());
  if (plant.orbs.size() <= index) plant.orbs.resize(index + 1);
  plant.orbs[index] = orb.id;
  // The client never saves the orb lesson: the first orb that a player puts on counts it as learnt.
  player.tutorials.insert(kOrbLesson);
  return PlantView(call, plant);
}

Json RemoveOrb(PlayerCall& call) {
  Plant& plant = call.player.GetPlant(call.Field<std::string>("heroId"));
  const size_t index = OpenSlot(call, plant);
  Require(index < plant.orbs.size() && !plant.orbs[index].empty(), "This slot holds no orb.");
  plant.orbs[index].clear();
  return PlantView(call, plant);
}

Json AddPet(PlayerCall& call) {
  Player& player = call.player;
  Plant& plant = player.GetPlant(call.Field<std::string>("heroId"));
  const Equipment& pet = player.GetPet(call.Field<std::string>("petId"));
  for (const Plant& other : player.plants) {
    Require(&other == &plant || other.pet != pet.id, "This pet already belongs to another plant.");
  }
  plant.pet = pet.id;
  return PlantView(call, plant);
}

Json RemovePet(PlayerCall& call) {
  Plant& plant = call.player.GetPlant(call.Param("plant"));
  Require(!plant.pet.empty(), "This plant has no pet.");
  plant.pet.clear();
  return PlantView(call, plant);
}

}  // namespace

void AddEquipmentRoutes(Router& router) {
  router.Post("/api/heros/addorb", AddOrb);
  router.Post("/api/heros/removeorb", RemoveOrb);
  router.Post("/api/heros/addpet", AddPet);
  router.Post("/api/heros/removepet/{plant}", RemovePet);
}

}  // namespace qm::localserver
