/*
 * Adds what a request has earned to the loaded player and notes it in the player's reward log.
 * Grant handles whatever is named by a type and an amount, while plants and orbs come as whole
 * objects and get their id here. Nothing is written to the database: the changes last because the
 * router saves the player once the handler has returned.
 */
#include "localserver/rewards.h"

#include <array>
#include <utility>

#include "localserver/game/arena.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr std::size_t kLoggedRewards = 100;

/// The kind of the request that gave a reward, which the log names in the player's language when it is read.
std::string_view ActivityOf(std::string_view route) {
  // The keys are route patterns exactly as the routes register them, placeholders included, not
  // paths as sent. A pattern renamed there but not here is logged as plain "reward".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kActivities{{
      {"/api/pve/end", "battle"},
      {"/api/pve/openCard", "card"},
      {"/api/ads/finish/{viewing}/{type}", "advert"},
      {"/api/reward/level/claim", "chest"},
      {"/api/users/buyitem", "shop"},
      {"/api/users/buyGemFromGmoxa", "exchange"},
      {"/api/farm/buyItemByMoxa", "exchange"},
      {"/api/tutorial/buyitem/{item}", "gift"},
      {"/api/users/syncGuestAccount", "sync"},
  }};
  for (const auto& [pattern, activity] : kActivities) {
    if (pattern == route) return activity;
  }
  return "reward";
}

void Log(PlayerCall& call, const std::string& type, int amount) {
  std::vector<LoggedReward>& log = call.player.rewardLog;
  log.push_back({call.player.NewId("reward"), std::string(ActivityOf(call.route)), type, amount, call.now});
  // New entries go to the back, so the front is the oldest: with 101 entries, end() - 100 is the
  // second one and just the first is erased.
  if (log.size() > kLoggedRewards) log.erase(log.begin(), log.end() - kLoggedRewards);
}

}  // namespace

// The first branch that fits wins. The tests on endings and on "box" come before the tables, so a
// chest or an item whose name ends in "Shard" or begins with "box" would not be reached.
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
  } else if (type == "water" || type == "spinTurn") {
    Require(player.farm.started, "Visit your farm first.");
    (type == "water" ? player.farm.water : player.farm.spinTurns) += amount;
  } else if (type == "gachaticket") {
    player.round.wheelTickets += amount;
  } else if (type.ends_with("Crystal") || type.ends_with("Shard") || type.ends_with("Holy")) {
    player.crystals[type] += amount;
  } else if (type.starts_with(kBox)) {
    // Boxes are kept one by one, each with its own id: "boxred" with an amount of 2 adds two boxes
    // of the kind "red".
    for (int i = 0; i < amount; ++i) player.boxes.push_back({player.NewId(kBox), type.substr(kBox.size())});
  } else if (AddTickets(player, type, amount)) {
    // An arena ticket.
  } else if (call.tables.FindChest(type)) {
    player.chests[type] += amount;
  } else if (call.tables.FindItem(type)) {
    player.items[type] += amount;
  } else {
    throw std::invalid_argument("No reward is called " + type);
  }
  // Reached only when a branch has taken the reward; a refusal or an unknown type leaves no entry.
  Log(call, type, amount);
}

Json GrantPlant(PlayerCall& call, Plant plant) {
  plant.id = call.player.NewId("plant");
  Log(call, "plant", 1);
  // The view is made from the stored plant, so the id has to be set before the plant is moved in.
  return PlantView(call, call.player.plants.emplace_back(std::move(plant)));
}

Json GrantOrb(PlayerCall& call, Equipment orb) {
  orb.id = call.player.NewId("orb");
  Log(call, "orb", 1);
  return OrbView(call, call.player.orbs.emplace_back(std::move(orb)));
}

// "holy" and "red" give "redHoly". The endings must stay those that Grant tests for; a type other
// than "shard" and "holy" counts as a crystal.
std::string CrystalReward(const std::string& type, const std::string& color) {
  if (type == "shard") return color + "Shard";
  return color + (type == "holy" ? "Holy" : "Crystal");
}

}  // namespace qm::localserver
