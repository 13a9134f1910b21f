#include "localserver/rewards.h"

#include "localserver/views.h"

namespace qm::localserver {

void Grant(PlayerCall& call, const Reward& reward) {
  constexpr std::string_view kBox = "box";
  Player& player = call.player;
  const auto& [type, amount] = reward;
  if (type == "gold") {
    player.gold += amount;
  } else if (type == "gem") {
    player.gem += amount;
  } else if (type == "gmoxa") {
    player.gmoxa += amount;
  } else if (type == "energy") {
    player.energy = std::min(kMaxEnergy, player.energy + amount);
  } else if (type.ends_with("Crystal") || type.ends_with("Shard")) {
    player.crystals[type] += amount;
  } else if (type.starts_with(kBox)) {
    for (int i = 0; i < amount; ++i) player.boxes.push_back({player.NewId(kBox), type.substr(kBox.size())});
  } else if (call.tables.FindChest(type)) {
    player.chests[type] += amount;
  } else if (call.tables.FindItem(type)) {
    player.items[type] += amount;
  } else {
    throw std::invalid_argument("No reward is called " + type);
  }
}

Json GrantPlant(PlayerCall& call, Plant plant) {
  plant.id = call.player.NewId("plant");
  return PlantView(call, call.player.plants.emplace_back(std::move(plant)));
}

Json GrantOrb(PlayerCall& call, Equipment orb) {
  orb.id = call.player.NewId("orb");
  return OrbView(call, call.player.orbs.emplace_back(std::move(orb)));
}

std::string CrystalReward(const std::string& type, const std::string& color) {
  return color + (type == "shard" ? "Shard" : "Crystal");
}

}  // namespace qm::localserver
